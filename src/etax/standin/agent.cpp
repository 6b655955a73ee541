// The stand-in agent: the e-tax agent's functions, as a library of its own, over the stand-in service of the
// start directory, which is the current one.
#include "etax/agent_functions.h"
#include "etax/standin/service.h"

#include <QDir>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QXmlStreamReader>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <type_traits>
#include <vector>

namespace {

using namespace jaje::standin;
using jaje::agent::Text;

constexpr int ok = 1;
// Differs from every count, as counts start at 0, while callers such as signIn test for 1 and
// treat all else as failure.
constexpr int failed = -1;
// The largest batch SmInitTax opens; 100 itself is still accepted.
constexpr int mostAtOnce = 100;

struct Request {
    QString serial;
    QString supplier;
    QString recipient;
    // Absent means the address stored with the invoice; SmSendMail falls back to that one.
    std::optional<QString> email;
};

// What lasts between calls, as the agent keeps it: who signed in, the open batch, the last answer.
struct Session {
    QString channel;
    QString supplier;
    bool isSignedIn = false;
    // Zero means that no batch is open. SmInitTax sets it, and a batch that has been sent or
    // worked through puts it back to zero.
    int room = 0; // of the open batch
    std::vector<Invoice> invoices;
    std::vector<Request> requests;
    QString message;
    // Stays until the next batch is finished or the next sign-in, for SmGetOkCount to report.
    int okCount = 0;
    // Owns the bytes behind the pointer that handBack last gave out.
    QByteArray handedBack;
};

Session &session()
{
    // One session for the whole library, made at first use. Nothing locks it, so the exports have
    // to be called one at a time.
    static Session kept;
    return kept;
}

QString fromAgent(Text text)
{
    // The agent's texts are zero-terminated bytes in the Korean code page 949. A null pointer
    // becomes an empty text, so an export may be called without its optional texts.
    return text == nullptr ? QString() : QStringDecoder("windows-949")(QByteArrayView(text));
}

Text handBack(const QString &text)
{
    // The caller gets a bare pointer, so the bytes must outlive this call. They last until the
    // next export that returns a text, or until SmSetUserInfo resets the session; a caller has to
    // copy the text before then.
    session().handedBack = QStringEncoder("windows-949")(text);
    return session().handedBack.constData();
}

// Runs the function on the service and records its call; what the service refuses becomes the message.
template <typename Step>
auto served(const char *function, Step step, decltype(step(std::declval<Service &>())) refused)
{
    try {
        // Opened afresh for each call and closed at its end, so no connection lasts between calls.
        // The file is found from the current directory at that moment.
        Service service(serviceFile(QDir::currentPath()));
        // Recorded before the step runs, so a call that is then refused appears in the log as
        // well.
        service.recordCall(function);
        return step(service);
    } catch (const Refused &refusal) {
        // The exception ends here and the export returns its refused value; the reason waits in
        // the session for SmGetMessage. Only Refused is handled this way.
        session().message = refusal.text();
        return refused;
    }
}

// The leaves of the document under its root, or nothing when it is no XML or has another root.
std::optional<std::map<QString, QString>> leaves(const QString &xml, const QString &root)
{
    std::map<QString, QString> found;
    QXmlStreamReader reader(xml);
    // With another root the loop never runs, the map stays empty and the answer below is nothing.
    if (reader.readNextStartElement() && reader.name() == root) {
        while (reader.readNextStartElement()) {
            if (reader.name() == u"Line") {
                // Moves past the children of a Line up to its end. The outer loop then goes on
                // with the next element under the root instead of stopping inside the Line.
                while (reader.readNextStartElement())
                    reader.skipCurrentElement();
                continue;
            }
            const QString name = reader.name().toString();
            // A name that comes twice keeps its last value. An element with children of its own
            // makes readElementText raise an error, so such a document is refused below.
            found[name] = reader.readElementText();
        }
    }
    // Reads on to the end of the document, because an error after the last leaf, such as a root
    // that is never closed, shows only there.
    reader.readNext();
    while (!reader.atEnd() && !reader.hasError())
        reader.readNext();
    // A root that is empty or holds nothing but Line elements counts as no document too.
    if (reader.hasError() || found.empty())
        return std::nullopt;
    return found;
}

bool isWhole(const QString &text)
{
    // A sign is accepted, so -1000 passes. An empty text, 10.5 and 1,000 do not, which also
    // catches a missing element, since SmAddTax reads that as empty.
    bool isNumber = false;
    text.toLongLong(&isNumber);
    return isNumber;
}

bool isNumberOfDigits(const QString &text, std::initializer_list<int> lengths)
{
    // The length must equal one of those listed, and every character must be a digit: with {10,
    // 13}, 123-45-67890 fails on its length of 12 and on its dashes.
    return std::any_of(lengths.begin(), lengths.end(), [&](int length) { return text.size() == length; }) &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

void requireBatch()
{
    if (!session().isSignedIn || session().room == 0)
        throw Refused("발행자 정보와 전송 건수를 먼저 설정하십시오.");
    // Invoices and requests share the room: in a batch of one, an added invoice leaves no place
    // for a request.
    if (int(session().invoices.size() + session().requests.size()) >= session().room)
        throw Refused("전송 건수를 넘었습니다.");
}

// The requests of the batch whose invoice is live get the step; the others are passed by. The batch closes.
int acted(Service &service, const std::function<bool(Service &, const Invoice &, const Request &)> &step)
{
    if (session().requests.empty())
        throw Refused("요청한 계산서가 없습니다.");
    int count = 0;
    for (const Request &request : session().requests) {
        // The step gets the newest invoice whatever its state, so a step that needs a live one has
        // to test that itself. A step that returns false leaves the request uncounted without
        // stopping the others.
        const std::optional<Invoice> invoice =
            service.latest(request.serial, request.supplier, request.recipient);
        if (invoice && step(service, *invoice, request))
            ++count;
    }
    // Reached only when no step threw; after a refusal the requests and the room stay as they
    // were.
    session().requests.clear();
    session().room = 0;
    session().okCount = count;
    session().message = QString::number(count) + "건 처리되었습니다.";
    // Success means that the batch was worked through, not that anything changed. One request for
    // an approved invoice given to SmTaxCancel returns 1 with a count of 0, so the caller has to
    // ask SmGetOkCount.
    return ok;
}

QString readingOf(const Invoice &invoice, const QString &function)
{
    // Maps each reading export to the field it reports. A new reading needs its entry here: at()
    // throws std::out_of_range for a missing name, which served does not turn into an answer.
    const std::map<QString, const QString Invoice::*> fields{{"SmTaxState", &Invoice::state},
                                                             {"SmTaxStateDate", &Invoice::stateDate},
                                                             {"SmTaxStateMsg", &Invoice::stateMessage},
                                                             {"SmTaxReadDate", &Invoice::readDate},
                                                             {"SmTaxEmailError", &Invoice::emailError},
                                                             {"SmTaxNtsSendState", &Invoice::ntsState},
                                                             {"SmTaxNtsSendStateMsg", &Invoice::ntsMessage},
                                                             {"SmTaxNtsSendDate", &Invoice::ntsSendDate},
                                                             {"SmTaxNtsReturnDate", &Invoice::ntsReturnDate},
                                                             {"SmTaxNtsCode", &Invoice::ntsCode},
                                                             {"SmTaxNtsCloseDate", &Invoice::ntsCloseDate},
                                                             {"SmTaxNtsUpdate", &Invoice::ntsUpdate}};
    return invoice.*fields.at(function);
}

Text reading(const char *function, Text serial, Text supplier, Text recipient)
{
    // The function's name does double duty: it is logged as the call and picks the field in
    // readingOf.
    return handBack(served(
        function,
        [&](Service &service) {
            const std::optional<Invoice> invoice =
                service.latest(fromAgent(serial), fromAgent(supplier), fromAgent(recipient));
            // An unknown invoice has the state X and is empty in every other reading. labelOf
            // knows no X, so its label is empty.
            if (!invoice)
                return QString(std::string_view(function) == "SmTaxState" ? "X" : "");
            return readingOf(*invoice, function);
        },
        QString()));
}

} // namespace

// extern "C" keeps the exported names free of C++ decoration, so each can be looked up by its
// plain name.
#define JAJE_STANDIN extern "C" Q_DECL_EXPORT

JAJE_STANDIN int JAJE_AGENT_CALL SmSetUserInfo(Text channel, Text compnum, Text userid, Text passwd)
{
    Session &kept = session();
    // Everything from the last account goes before the new one is checked: its batch, its message
    // and the text last handed back. A failed sign-in therefore leaves nobody signed in.
    kept = Session{};
    return served(
        "SmSetUserInfo",
        [&](Service &service) {
            const QString supplier = fromAgent(compnum);
            // The supplier must come as ten bare digits; the dashed form is turned away before the
            // password is checked.
            if (!isNumberOfDigits(supplier, {10}) ||
                !service.admits(fromAgent(channel), supplier, fromAgent(userid), fromAgent(passwd))) {
                kept.message = "발행자 정보가 맞지 않습니다.";
                return failed;
            }
            kept.channel = fromAgent(channel);
            kept.supplier = supplier;
            kept.isSignedIn = true;
            kept.message = "발행자 정보를 설정했습니다.";
            return ok;
        },
        failed);
}

JAJE_STANDIN int JAJE_AGENT_CALL SmInitTax(int totalCount)
{
    return served(
        "SmInitTax",
        [&](Service &) {
            Session &kept = session();
            // Takes 1 to 100. A refused call leaves a batch that is already open untouched.
            if (!kept.isSignedIn || totalCount < 1 || totalCount > mostAtOnce)
                throw Refused("전송 건수를 설정할 수 없습니다.");
            // A new batch drops whatever was added to the last one and not sent.
            kept.room = totalCount;
            kept.invoices.clear();
            kept.requests.clear();
            return ok;
        },
        failed);
}

JAJE_STANDIN Text JAJE_AGENT_CALL SmGetMessage()
{
    // The message is also passed as the refused value, copied before the service is opened. Should
    // opening fail, the caller still gets the message that stood before this call.
    return handBack(served(
        "SmGetMessage", [](Service &) { return session().message; }, session().message));
}

JAJE_STANDIN int JAJE_AGENT_CALL SmAddTax(Text xml, Text acctType, Text acctValue1, Text acctValue2)
{
    Q_UNUSED(acctValue2)
    return served(
        "SmAddTax",
        [&](Service &) {
            // Comes before the XML is looked at, so without an open batch the caller hears of that
            // first.
            requireBatch();
            const auto invoice = leaves(fromAgent(xml), "TaxInvoice");
            if (!invoice || fromAgent(acctType) != "XML")
                throw Refused("계산서 XML이 올바르지 않습니다.");
            // A missing element reads as empty, which the tests below refuse for the serial, the
            // supplier and both amounts.
            const auto value = [&](const char *name) {
                const auto found = invoice->find(QString("TaxInvoice.") + name);
                return found == invoice->end() ? QString() : found->second;
            };
            // An invoice can be added only for the supplier that signed in.
            if (value("Serialnum").isEmpty() || value("S_compnum") != session().supplier)
                throw Refused("공급자 등록번호가 발행자 정보와 다릅니다.");
            if (!isWhole(value("Price")) || !isWhole(value("Tax")))
                throw Refused("공급가액 또는 세액이 숫자가 아닙니다.");
            const QString attachment = fromAgent(acctValue1);
            // The attachment is optional. One that is given must have the root Edidm and at least
            // one leaf outside its Line elements.
            if (!attachment.isEmpty() && !leaves(attachment, "Edidm"))
                throw Refused("거래명세서 XML이 올바르지 않습니다.");
            // Only held in the session for now: nothing reaches the service file before SmSendTax,
            // which also sets the state.
            session().invoices.push_back({.serial = value("Serialnum"),
                                          .supplier = value("S_compnum"),
                                          .recipient = value("R_compnum"),
                                          .email = value("R_a_email"),
                                          .xml = fromAgent(xml),
                                          .attachment = attachment});
            return ok;
        },
        failed);
}

JAJE_STANDIN int JAJE_AGENT_CALL SmSendTax(Text pubtype, int isFormShow)
{
    Q_UNUSED(pubtype)
    Q_UNUSED(isFormShow)
    return served(
        "SmSendTax",
        [&](Service &service) {
            Session &kept = session();
            if (kept.invoices.empty())
                throw Refused("전송할 계산서가 없습니다.");
            // Two workstations may send the same serial at once: the second finds the first's.
            service.exclusively([&] {
                // The whole batch is checked before the first invoice is written, so one serial in
                // use refuses them all. The recipient is left out of the search: a serial is taken
                // whoever received it. After a cancelled or failed invoice the serial is free
                // again.
                for (const Invoice &invoice : kept.invoices) {
                    const std::optional<Invoice> before = service.latest(invoice.serial, invoice.supplier);
                    if (before && isLive(before->state))
                        throw Refused("이미 발행된 일련번호입니다: " + invoice.serial);
                }
                const QDateTime now = QDateTime::currentDateTime();
                for (Invoice invoice : kept.invoices) {
                    // Ten digits are a business number, thirteen a resident number.
                    const bool isKnown = isNumberOfDigits(invoice.recipient, {10, 13});
                    // A wrong recipient number does not fail the call. The invoice is stored with
                    // state E and still counts in okCount, so the caller learns of it only by
                    // reading the state.
                    invoice.state = isKnown ? "G" : "E";
                    invoice.stateMessage = isKnown ? "발행완료(미승인)" : "공급받는자 등록번호 오류";
                    service.issue(invoice, now);
                }
            });
            kept.okCount = int(kept.invoices.size());
            kept.message = QString::number(kept.okCount) + "건 전송되었습니다.";
            // Emptied only after the invoices were written; when a serial is refused, the batch
            // stays in the session.
            kept.invoices.clear();
            kept.room = 0;
            return ok;
        },
        failed);
}

JAJE_STANDIN int JAJE_AGENT_CALL SmAddRow(Text xml)
{
    return served(
        "SmAddRow",
        [&](Service &) {
            requireBatch();
            auto row = leaves(fromAgent(xml), "TaxInvoice");
            // Only the serial is required. A missing recipient becomes empty, and latest then
            // accepts any recipient.
            if (!row || !row->contains("TaxInvoice.Serialnum"))
                throw Refused("요청 XML이 올바르지 않습니다.");
            Request request{(*row)["TaxInvoice.Serialnum"], (*row)["TaxInvoice.S_compnum"],
                            (*row)["TaxInvoice.R_compnum"], std::nullopt};
            // Tested with contains, since operator[] would add the missing name. An element that
            // is present but empty counts as an address given, so the stored one is not used.
            if (row->contains("TaxInvoice.R_a_email"))
                request.email = (*row)["TaxInvoice.R_a_email"];
            session().requests.push_back(request);
            return ok;
        },
        failed);
}

JAJE_STANDIN int JAJE_AGENT_CALL SmSendMail(Text)
{
    return served(
        "SmSendMail",
        [](Service &service) {
            return acted(service, [](Service &on, const Invoice &invoice, const Request &request) {
                if (!isLive(invoice.state))
                    return false;
                // Adds a mail row and leaves the invoice as it is.
                on.mail(invoice, request.email.value_or(invoice.email), QDateTime::currentDateTime());
                return true;
            });
        },
        failed);
}

JAJE_STANDIN int JAJE_AGENT_CALL SmTaxCancel(Text)
{
    return served(
        "SmTaxCancel",
        [](Service &service) {
            // An approved invoice is the recipient's too: only a new one that amends it can undo it.
            return acted(service, [](Service &on, const Invoice &invoice, const Request &) {
                // Only waiting invoices, G and T, can be cancelled. A returned one, O, is live but
                // is passed by like an approved one.
                if (invoice.state != "G" && invoice.state != "T")
                    return false;
                // S is not live, so the serial may be issued again afterwards.
                on.changeState(invoice.id, "S", "발행취소", QDateTime::currentDateTime());
                return true;
            });
        },
        failed);
}

JAJE_STANDIN int JAJE_AGENT_CALL SmGetTaxStateAll(Text)
{
    return served(
        "SmGetTaxStateAll",
        [](Service &service) {
            // Changes nothing: the count tells how many of the requests name a known invoice.
            return acted(service, [](Service &, const Invoice &, const Request &) { return true; });
        },
        failed);
}

JAJE_STANDIN int JAJE_AGENT_CALL SmGetOkCount()
{
    // Answers 0 when the service cannot be opened, the same as for a batch in which nothing was
    // done.
    return served(
        "SmGetOkCount", [](Service &) { return session().okCount; }, 0);
}

JAJE_STANDIN Text JAJE_AGENT_CALL SmGetTaxValue(Text serialnum, Text sCompnum, Text rCompnum, Text tagname)
{
    return handBack(served(
        "SmGetTaxValue",
        [&](Service &service) {
            const std::optional<Invoice> invoice =
                service.latest(fromAgent(serialnum), fromAgent(sCompnum), fromAgent(rCompnum));
            // Issueid is the only tag answered. An invoice stored with state E has no number, so
            // its answer is empty too.
            return invoice && fromAgent(tagname) == "Issueid" ? invoice->issueId : QString();
        },
        QString()));
}

JAJE_STANDIN Text JAJE_AGENT_CALL SmTaxState(Text a, Text b, Text c)
{
    return reading("SmTaxState", a, b, c);
}
JAJE_STANDIN Text JAJE_AGENT_CALL SmTaxStateDate(Text a, Text b, Text c)
{
    return reading("SmTaxStateDate", a, b, c);
}
JAJE_STANDIN Text JAJE_AGENT_CALL SmTaxStateMsg(Text a, Text b, Text c)
{
    return reading("SmTaxStateMsg", a, b, c);
}
JAJE_STANDIN Text JAJE_AGENT_CALL SmTaxReadDate(Text a, Text b, Text c)
{
    return reading("SmTaxReadDate", a, b, c);
}
JAJE_STANDIN Text JAJE_AGENT_CALL SmTaxEmailError(Text a, Text b, Text c)
{
    return reading("SmTaxEmailError", a, b, c);
}
JAJE_STANDIN Text JAJE_AGENT_CALL SmTaxNtsSendState(Text a, Text b, Text c)
{
    return reading("SmTaxNtsSendState", a, b, c);
}
JAJE_STANDIN Text JAJE_AGENT_CALL SmTaxNtsSendStateMsg(Text a, Text b, Text c)
{
    return reading("SmTaxNtsSendStateMsg", a, b, c);
}
JAJE_STANDIN Text JAJE_AGENT_CALL SmTaxNtsSendDate(Text a, Text b, Text c)
{
    return reading("SmTaxNtsSendDate", a, b, c);
}
JAJE_STANDIN Text JAJE_AGENT_CALL SmTaxNtsReturnDate(Text a, Text b, Text c)
{
    return reading("SmTaxNtsReturnDate", a, b, c);
}
JAJE_STANDIN Text JAJE_AGENT_CALL SmTaxNtsCode(Text a, Text b, Text c)
{
    return reading("SmTaxNtsCode", a, b, c);
}
JAJE_STANDIN Text JAJE_AGENT_CALL SmTaxNtsCloseDate(Text a, Text b, Text c)
{
    return reading("SmTaxNtsCloseDate", a, b, c);
}
JAJE_STANDIN Text JAJE_AGENT_CALL SmTaxNtsUpdate(Text a, Text b, Text c)
{
    return reading("SmTaxNtsUpdate", a, b, c);
}

JAJE_STANDIN void JAJE_AGENT_CALL SmEdiSiteOpen(Text, Text, Text, Text, Text)
{
    // Opens nothing; the call is just recorded. As the export returns nothing, a refusal shows
    // only in the message.
    served(
        "SmEdiSiteOpen", [](Service &) { return ok; }, failed);
}

JAJE_STANDIN int JAJE_AGENT_CALL SmAutoUpdate(Text channel, Text)
{
    return served(
        "SmAutoUpdate",
        [&](Service &service) {
            // A channel is known once any account has been added under it.
            if (!service.knowsChannel(fromAgent(channel)))
                throw Refused("채널 코드가 등록되어 있지 않습니다.");
            return ok;
        },
        failed);
}

JAJE_STANDIN int JAJE_AGENT_CALL SmViewCert(Text compnum)
{
    return served(
        "SmViewCert",
        [&](Service &service) {
            // Trimmed because the service compares the number exactly as it was added.
            if (!service.hasCertificate(QString(fromAgent(compnum)).trimmed()))
                throw Refused("등록된 인증서가 없습니다.");
            return ok;
        },
        failed);
}

// Each export as the program declares it.
static_assert(std::is_same_v<decltype(&SmSetUserInfo), jaje::agent::SetUserInfo>);
static_assert(std::is_same_v<decltype(&SmInitTax), jaje::agent::InitTax>);
static_assert(std::is_same_v<decltype(&SmGetMessage), jaje::agent::GetMessage>);
static_assert(std::is_same_v<decltype(&SmAddTax), jaje::agent::AddTax>);
static_assert(std::is_same_v<decltype(&SmSendTax), jaje::agent::SendTax>);
static_assert(std::is_same_v<decltype(&SmAddRow), jaje::agent::AddRow>);
// SmTaxCancel and SmGetTaxStateAll have the same shape as SmSendMail.
static_assert(std::is_same_v<decltype(&SmSendMail), jaje::agent::Request>);
static_assert(std::is_same_v<decltype(&SmGetOkCount), jaje::agent::GetOkCount>);
static_assert(std::is_same_v<decltype(&SmGetTaxValue), jaje::agent::GetTaxValue>);
// Stands for all the readings, which share one signature.
static_assert(std::is_same_v<decltype(&SmTaxState), jaje::agent::Reading>);
static_assert(std::is_same_v<decltype(&SmEdiSiteOpen), jaje::agent::EdiSiteOpen>);
static_assert(std::is_same_v<decltype(&SmAutoUpdate), jaje::agent::AutoUpdate>);
static_assert(std::is_same_v<decltype(&SmViewCert), jaje::agent::ViewCert>);
