/*
 * Wraps a native library of C-style functions in methods that take and return Qt strings. The
 * constructor binds all the functions by name and keeps their addresses, and the destructor
 * releases them. Each call goes through bound(), which checks that the name is still bound and
 * casts the address to its signature. Arguments pass through ToAgent, which holds the encoded
 * bytes during the call, and returned text passes through fromAgent, which copies it out.
 */
#include "etax/agent.h"

#include "etax/agent_functions.h"
#include "platform/values/cp949.h"
#include "platform/values/failure.h"
#include "platform/values/text.h"
#include "workstation/library_bindings.h"

namespace jaje {
namespace {

// A method can call only a function named here or in agent::readings: bound() refuses a name that
// was not bound. The constructor and the destructor both walk the two lists, so a new entry is
// bound and released without further code.
const char *const functions[] = {"SmSetUserInfo",    "SmInitTax",    "SmGetMessage",  "SmAddTax",
                                 "SmSendTax",        "SmAddRow",     "SmSendMail",    "SmTaxCancel",
                                 "SmGetTaxStateAll", "SmGetOkCount", "SmGetTaxValue", "SmEdiSiteOpen",
                                 "SmAutoUpdate",     "SmViewCert"};

// Held in CP949 for the length of one call.
class ToAgent
{
public:
    // Throws a Refusal when a character has no CP949 form, so the library is not called with a
    // damaged text.
    explicit ToAgent(const QString &text, bool isSecret = false)
    {
        const std::optional<QByteArray> bytes = cp949::encode(text);
        // The message quotes the text so that the user can find the character, except for a
        // secret, which must not appear on screen.
        if (!bytes)
            throw Refusal(isSecret ? QString("전자계산서 서비스의 암호에 보낼 수 없는 글자가 들어 있습니다.")
                                   : "전자계산서 서비스에 보낼 수 없는 글자가 들어 있습니다.\n" + text);
        m_bytes = *bytes;
        m_isSecret = isSecret;
    }
    // A secret is overwritten before its memory is given back.
    ~ToAgent()
    {
        if (m_isSecret)
            m_bytes.fill('\0');
    }
    // QByteArray copies share one buffer and separate when one is written to. With a copy about,
    // the overwriting above would clear a fresh buffer and leave the shared one as it was.
    ToAgent(const ToAgent &) = delete;
    ToAgent &operator=(const ToAgent &) = delete;

    // The pointer leads into m_bytes and is valid only while this object lives. As a temporary
    // among the arguments it lasts until the full expression ends, and so past the library's
    // return.
    operator agent::Text() const { return m_bytes.constData(); }

private:
    QByteArray m_bytes;
    bool m_isSecret = false;
};

// Copied at once: the library keeps its text only until the next call.
QString fromAgent(agent::Text text)
{
    // A null answer becomes an empty string; otherwise the text is read up to its terminating
    // zero.
    return text == nullptr ? QString() : cp949::decode(QByteArrayView(text));
}

} // namespace

EtaxAgent::EtaxAgent(LibraryBindings &bindings, const QString &library)
    : m_bindings(bindings), m_library(library)
{
    try {
        for (const char *function : functions)
            m_functions[function] = m_bindings.bind(m_library, function);
        for (const char *function : agent::readings)
            m_functions[function] = m_bindings.bind(m_library, function);
    } catch (...) {
        // The destructor does not run for an object whose constructor threw, so the names bound so
        // far are released here. The loops go through all names, including those that were not
        // reached, and the failure is then passed on.
        for (const char *function : functions)
            m_bindings.release(function);
        for (const char *function : agent::readings)
            m_bindings.release(function);
        throw;
    }
}

EtaxAgent::~EtaxAgent()
{
    for (const char *function : functions)
        m_bindings.release(function);
    for (const char *function : agent::readings)
        m_bindings.release(function);
}

// The stored address outlives a release, so the binding is asked at each call before the address
// is used. The cast is unchecked: Function has to match the signature of the named function, or
// the call has undefined behaviour.
template <typename Function>
Function EtaxAgent::bound(const char *name) const
{
    // The statement screen lets the functions go when it closes, with the windows beside it.
    if (!m_bindings.isBound(name))
        throw Failure(Fault::UnknownName, "전자계산서 모듈이 해제되었습니다: " + QString(name), name);
    return reinterpret_cast<Function>(m_functions.at(name));
}

int EtaxAgent::SmSetUserInfo(const QString &channel, const QString &compnum, const QString &userid,
                             const QString &passwd)
{
    // Only the password is marked secret, so its encoded bytes are overwritten once the call is
    // over.
    return bound<agent::SetUserInfo>("SmSetUserInfo")(ToAgent(channel), ToAgent(compnum), ToAgent(userid),
                                                      ToAgent(passwd, true));
}

int EtaxAgent::SmInitTax(int totalCount)
{
    return bound<agent::InitTax>("SmInitTax")(totalCount);
}

QString EtaxAgent::SmGetMessage()
{
    // The text has to be fetched before another call to the library, which may replace it.
    return fromAgent(bound<agent::GetMessage>("SmGetMessage")());
}

int EtaxAgent::SmAddTax(const QString &xml, const QString &acctType, const QString &acctValue1,
                        const QString &acctValue2)
{
    return bound<agent::AddTax>("SmAddTax")(ToAgent(xml), ToAgent(acctType), ToAgent(acctValue1),
                                            ToAgent(acctValue2));
}

int EtaxAgent::SmSendTax(const QString &pubtype, int isFormShow)
{
    return bound<agent::SendTax>("SmSendTax")(ToAgent(pubtype), isFormShow);
}

int EtaxAgent::SmAddRow(const QString &xml)
{
    return bound<agent::AddRow>("SmAddRow")(ToAgent(xml));
}

int EtaxAgent::SmSendMail(const QString &pubtype)
{
    // This function, SmTaxCancel and SmGetTaxStateAll share one signature, a text in and a number
    // out, so the name alone tells them apart.
    return bound<agent::Request>("SmSendMail")(ToAgent(pubtype));
}

int EtaxAgent::SmTaxCancel(const QString &pubtype)
{
    return bound<agent::Request>("SmTaxCancel")(ToAgent(pubtype));
}

int EtaxAgent::SmGetTaxStateAll(const QString &pubtype)
{
    return bound<agent::Request>("SmGetTaxStateAll")(ToAgent(pubtype));
}

int EtaxAgent::SmGetOkCount()
{
    return bound<agent::GetOkCount>("SmGetOkCount")();
}

QString EtaxAgent::SmGetTaxValue(const QString &serialnum, const QString &sCompnum, const QString &rCompnum,
                                 const QString &tagname)
{
    // Trailing blanks are cut after decoding, so callers can compare the value directly; a null
    // answer comes back as an empty string.
    return withoutTrailingBlanks(fromAgent(bound<agent::GetTaxValue>("SmGetTaxValue")(
        ToAgent(serialnum), ToAgent(sCompnum), ToAgent(rCompnum), ToAgent(tagname))));
}

QString EtaxAgent::read(Reading reading, const QString &serialnum, const QString &sCompnum,
                        const QString &rCompnum)
{
    // The reading's number is the index into the names, so the enum and agent::readings have to
    // keep the same order: State is 0 and takes the first name. Inserting a value in one of them
    // alone would shift all the readings after it.
    const char *name = agent::readings[int(reading)];
    return withoutTrailingBlanks(
        fromAgent(bound<agent::Reading>(name)(ToAgent(serialnum), ToAgent(sCompnum), ToAgent(rCompnum))));
}

void EtaxAgent::SmEdiSiteOpen(const QString &channel, const QString &compnum, const QString &userid,
                              const QString &passwd, const QString &menuid)
{
    // The password is handled as in SmSetUserInfo. No result comes back, so a caller learns of a
    // failure only through an exception from bound() or ToAgent.
    bound<agent::EdiSiteOpen>("SmEdiSiteOpen")(ToAgent(channel), ToAgent(compnum), ToAgent(userid),
                                               ToAgent(passwd, true), ToAgent(menuid));
}

int EtaxAgent::SmAutoUpdate(const QString &channel, const QString &compnum)
{
    return bound<agent::AutoUpdate>("SmAutoUpdate")(ToAgent(channel), ToAgent(compnum));
}

int EtaxAgent::SmViewCert(const QString &compnum)
{
    return bound<agent::ViewCert>("SmViewCert")(ToAgent(compnum));
}

} // namespace jaje
