#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <stdexcept>

// A stand-in for the e-tax service, so that invoices can be issued, mailed, cancelled and followed up where
// the firm's agent is not installed. It keeps its accounts, invoices and mails in a SQLite file of its own.
namespace jaje::standin {

// The file of the service that the books of a start directory speak to.
QString serviceFile(const QString &startDirectory);

// What the service refuses, in words for the clerk.
struct Refused : std::runtime_error {
    explicit Refused(const QString &text) : std::runtime_error(text.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};

// Live invoices bind their serial: issued, approved, returned or waiting.
bool isLive(const QString &state);

struct Invoice {
    qint64 id = 0;
    QString serial;
    QString supplier; // business numbers
    QString recipient;
    QString email;
    QString state; // T, G, K, O, S or E
    QString stateDate;
    QString stateMessage;
    QString issueId;  // the approval number: 24 digits
    QString readDate; // when the recipient approved or returned it
    QString emailError;
    QString ntsState; // the tax office's filing
    QString ntsMessage;
    QString ntsSendDate;
    QString ntsReturnDate;
    QString ntsCode;
    QString ntsCloseDate;
    QString ntsUpdate;
    QString xml;
    QString attachment;
};

// One connection to the file, for as long as it lives. Everything it cannot do is a Refused.
class Service
{
public:
    explicit Service(const QString &file);
    ~Service();
    Service(const Service &) = delete;
    Service &operator=(const Service &) = delete;

    // Replaces the account of that user, whose password is kept hashed.
    void addAccount(const QString &channel, const QString &supplier, const QString &user,
                    const QString &password);
    bool admits(const QString &channel, const QString &supplier, const QString &user,
                const QString &password);
    bool knowsChannel(const QString &channel);
    void addCertificate(const QString &supplier);
    bool hasCertificate(const QString &supplier);

    // The newest invoice of the serial, of any recipient when none is named.
    std::optional<Invoice> latest(const QString &serial, const QString &supplier,
                                  const QString &recipient = QString());
    // Runs the steps as one transaction that holds the file against every other writer meanwhile.
    void exclusively(const std::function<void()> &steps);
    // Stores it with an approval number of its own, when issued, and returns that.
    QString issue(Invoice invoice, const QDateTime &now);
    void changeState(qint64 id, const QString &state, const QString &message, const QDateTime &now);
    void mail(const Invoice &invoice, const QString &address, const QDateTime &now);
    QStringList mails();

    // As the recipient or the tax office moves the newest live invoice of the serial on: approve, return
    // or file.
    void moveOn(const QString &serial, const QString &supplier, const QString &step, const QDateTime &now);

    // Each function called, in order, so that a test sees what reached the service.
    void recordCall(const QString &function);
    QStringList calls();

private:
    QString m_connection;
};

} // namespace jaje::standin
