#pragma once

#include <QFunctionPointer>
#include <QString>

#include <map>

namespace jaje {

class LibraryBindings;

// The e-tax agent: one method for each of its functions that the program calls, under the function's name.
// Texts go to the library and come back as CP949; 1 is the answer for done.
class EtaxAgent
{
public:
    // The readings of an invoice's state, in the order of the readout.
    enum class Reading {
        State,
        StateDate,
        StateMsg,
        ReadDate,
        EmailError,
        NtsSendState,
        NtsSendStateMsg,
        NtsSendDate,
        NtsReturnDate,
        NtsCode,
        NtsCloseDate,
        NtsUpdate
    };

    // Binds every function of the library at this absolute path; a Failure names the library or function that
    // is missing, and nothing stays bound.
    EtaxAgent(LibraryBindings &bindings, const QString &library);
    ~EtaxAgent();
    EtaxAgent(const EtaxAgent &) = delete;
    EtaxAgent &operator=(const EtaxAgent &) = delete;

    // The password reaches the library and nothing else.
    int SmSetUserInfo(const QString &channel, const QString &compnum, const QString &userid,
                      const QString &passwd);
    int SmInitTax(int totalCount);
    QString SmGetMessage();
    int SmAddTax(const QString &xml, const QString &acctType, const QString &acctValue1,
                 const QString &acctValue2);
    int SmSendTax(const QString &pubtype, int isFormShow);
    int SmAddRow(const QString &xml);
    int SmSendMail(const QString &pubtype);
    int SmTaxCancel(const QString &pubtype);
    int SmGetTaxStateAll(const QString &pubtype);
    int SmGetOkCount();
    QString SmGetTaxValue(const QString &serialnum, const QString &sCompnum, const QString &rCompnum,
                          const QString &tagname);
    // SmTaxState, SmTaxStateDate and the others of the readout, trailing blanks removed.
    QString read(Reading reading, const QString &serialnum, const QString &sCompnum, const QString &rCompnum);
    void SmEdiSiteOpen(const QString &channel, const QString &compnum, const QString &userid,
                       const QString &passwd, const QString &menuid);
    int SmAutoUpdate(const QString &channel, const QString &compnum);
    int SmViewCert(const QString &compnum);

private:
    template <typename Function>
    Function bound(const char *name) const;

    LibraryBindings &m_bindings;
    QString m_library;
    std::map<QString, QFunctionPointer> m_functions;
};

} // namespace jaje
