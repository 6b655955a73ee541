/*
 * Carries the steps around issuing a tax invoice, from choosing the account to labelling the
 * statement afterwards. accountOf settles supplier, user and password together, and signIn hands
 * them to the agent, which must happen before a batch can be filled. recipientOf and
 * invoiceLinesOf turn customer and statement rows into the values that the invoice texts are built
 * from. readoutOf asks the agent about an issued invoice, and labelOf turns the state code it
 * returns into the label that labelProcessed stores. Where a step cannot go on it throws a Refusal
 * with a text for the user.
 */
#include "etax/operations.h"

#include "platform/files/files.h"
#include "platform/values/failure.h"
#include "workstation/data_access.h"

#include <QFileInfo>

namespace jaje {
namespace {

constexpr char attachmentTable[] = "TSMILEINVOICE";
constexpr char issued[] = "발행";

// The environment variable wins over the key store. It counts as soon as it is set, even to
// nothing: the password is then empty, and neither the store nor the refusal is reached.
QString passwordOf(const KeyStore &keys, const char *variable, const QString &entry)
{
    if (qEnvironmentVariableIsSet(variable))
        return qEnvironmentVariable(variable).trimmed();
    if (const std::optional<QString> kept = keys.read(entry))
        return kept->trimmed();
    throw Refusal("전자계산서 서비스의 암호가 등록되어 있지 않습니다. (열쇠 보관함 " + entry + ")");
}

} // namespace

bool isTestMode(const QString &startDirectory)
{
    return QFileInfo::exists(locate(startDirectory, "test1.txt"));
}

EtaxAccount accountOf(const Settings &settings, const KeyStore &keys, bool testMode)
{
    const EtaxSettings &etax = settings.etax;
    // Supplier, user and password switch together, so one mode's password never goes out with the
    // other's number. The channel is the same in both modes.
    if (testMode)
        return {etax.channel, businessNumber(etax.testSupplier), etax.testUser.trimmed(),
                passwordOf(keys, EtaxSettings::testPasswordVariable, etax.testPasswordEntry)};
    return {etax.channel, businessNumber(settings.firm.SAUPNO), etax.user.trimmed(),
            passwordOf(keys, EtaxSettings::passwordVariable, etax.passwordEntry)};
}

void requireAgentSerial(int serial)
{
    // The invoice serial keeps three digits, so statement 1005 would go out as 005 and meet
    // statement 5 of the same month.
    if (serial > highestSerial)
        throw Refusal(
            QString("순번 %1의 명세서는 전자계산서로 보낼 수 없습니다. 계산서 번호는 세 자리입니다.")
                .arg(serial));
}

void signIn(EtaxAgent &agent, const EtaxAccount &account)
{
    // The account has to be set first, as a batch is opened for whoever is signed in. The agent
    // answers 1 for success.
    if (agent.SmSetUserInfo(account.channel, account.supplier, account.user, account.password) != 1)
        throw Refusal("발행자정보 설정오류");
    if (agent.SmInitTax(1) != 1)
        throw Refusal("초기화실패:" + agent.SmGetMessage());
}

Readout readoutOf(EtaxAgent &agent, const QString &serial, const QString &supplier, const QString &recipient)
{
    using enum EtaxAgent::Reading;
    const auto read = [&](EtaxAgent::Reading reading) {
        return agent.read(reading, serial, supplier, recipient);
    };
    const QString approval = agent.SmGetTaxValue(serial, supplier, recipient, "Issueid");
    // Read once and used twice, so the state in the text and the one returned for the label cannot
    // differ.
    const QString state = read(State);
    // The entries of a braced list are evaluated in order, so the agent is asked in the order
    // shown. The last entry has no label and draws the line that closes the block.
    const std::pair<const char *, QString> lines[] = {{"일련번호:", serial},
                                                      {"공급받는자:", recipient},
                                                      {"승인번호:", approval},
                                                      {"상태코드:", state},
                                                      {"상태변경시간:", read(StateDate)},
                                                      {"상태설명:", read(StateMsg)},
                                                      {"거래처확인시간:", read(ReadDate)},
                                                      {"거래처이메일오류:", read(EmailError)},
                                                      {"국세청전송상태:", read(NtsSendState)},
                                                      {"국세청전송상태 설명:", read(NtsSendStateMsg)},
                                                      {"국세청전송시간:", read(NtsSendDate)},
                                                      {"국세청결과시간:", read(NtsReturnDate)},
                                                      {"휴폐업코드:", read(NtsCode)},
                                                      {"폐업일/과세유형전환일:", read(NtsCloseDate)},
                                                      {"휴폐업기준일:", read(NtsUpdate)},
                                                      {"", QString(40, u'-')}};
    QString text;
    for (const auto &[label, value] : lines)
        text += label + value + "\r\n";
    return {text, state};
}

QString labelOf(const QString &state)
{
    static const std::map<QString, QString> labels{{"S", "발행취소"}, {"O", "반송"},     {"K", "승인"},
                                                   {"G", "미승인"},   {"T", "발행대기"}, {"N", "발행요청"},
                                                   {"E", "발행에러"}};
    // The code must match exactly, including its case.
    const auto found = labels.find(state);
    return found == labels.end() ? QString() : found->second;
}

Recipient recipientOf(const Table &customers, const QString &customerCode,
                      const std::optional<QString> &testNumber)
{
    Recipient recipient;
    if (const std::optional<int> row = customers.find(col("d11_code") == customerCode)) {
        const TableRow customer = customers[*row];
        // A dashed business number has 3 + 2 + 5 digits and two dashes, 12 characters. Anything
        // shorter counts as not filled in, and d11_jmno is taken instead.
        constexpr int dashedLength = 12;
        const QString business = customer["d11_cno"].text().trimmed();
        recipient.party = {.number = businessNumber(
                               business.size() >= dashedLength ? business : customer["d11_jmno"].text()),
                           .name = customer["d11_cname"].text().trimmed(),
                           .ceo = customer["d11_name"].text().trimmed(),
                           .address = customer["d11_addr"].text().trimmed(),
                           .type = customer["d11_uptae"].text().trimmed(),
                           .item = customer["d11_jong"].text().trimmed()};
        recipient.email = customer["d11_email"].text().trimmed();
    }
    // Only the number is replaced: name, address and mail address stay the customer's. It is set
    // even when the customer was not found.
    if (testNumber)
        recipient.party.number = businessNumber(*testNumber);
    return recipient;
}

std::vector<InvoiceLine> invoiceLinesOf(Books &books, StatementKey statement)
{
    std::vector<InvoiceLine> lines;
    // Sorted here because attachmentXml writes the lines in the order it is given them.
    for (const TableRow line : linesOf(books, statement).orderBy({"seri"}))
        lines.push_back({.number = int(line["seri"].integer()),
                         .delivered = line["d31_date"].date(),
                         .site = line["d16_cname"].text(),
                         .spec = line["d14_name"].text(),
                         .quantity = line["d31_qty"].number(),
                         .price = line["d31_pri"].number(),
                         .amount = line["d31_amt"].number(),
                         .vat = line["d31_vat"].number()});
    return lines;
}

void dropAttachedRows(Books &books, const QString &invoiceSerial)
{
    // The agent's own column may keep blanks after the serial, which a comparison would count.
    deleteRows(books, attachmentTable, Sql("RTRIM(SERIALNUM) = ?", {invoiceSerial}));
}

void labelIssued(Books &books, StatementKey statement)
{
    changeStatement(books, statement, {{"d14_name", issued}, {"d15_name", issued}});
}

void labelProcessed(Books &books, StatementKey statement, const QString &label)
{
    // d14_name is left alone and keeps what labelIssued wrote there.
    changeStatement(books, statement, {{"d15_name", label}});
}

} // namespace jaje
