/*
 * Turns a statement and its delivery lines into the texts that the e-tax agent takes: the invoice,
 * its attachment and the short row that names an invoice in a request. itemRows first condenses
 * the lines into the few item rows of an invoice, and both the screen's preview and taxInvoiceXml
 * use its result. Values enter the XML through Writer::element, which refuses characters that XML
 * cannot carry and escapes the rest. invoiceSerial makes the name that ties the invoice, the
 * attachment and later requests together. Refusals are thrown while a text is being built, so
 * callers should finish the texts before they call the agent.
 */
#include "etax/invoice_xml.h"

#include "platform/values/cp949.h"
#include "platform/values/failure.h"
#include "platform/values/mask.h"

#include <map>

namespace jaje {
namespace {

const QString lineBreak = "\r\n";
const QString product = "레미콘";
constexpr int mailBytes = 40;
constexpr int remarkBytes = 150;
constexpr int siteBytes = 100;
constexpr int lastThreeDigits = 1000;

// An invalid date gives an empty text, so its element is written empty.
QString eightDigits(QDate day)
{
    return day.isValid() ? day.toString("yyyyMMdd") : QString();
}

// No figure and a figure of zero differ: the first leaves the element empty, the second writes a
// zero.
QString quantityText(const std::optional<Decimal> &figure)
{
    return figure ? figure->toString(2) : QString();
}

QString wholeText(const std::optional<Decimal> &figure)
{
    return figure ? figure->toString(0) : QString();
}

// XML 1.0 carries no control character but tab and the line ends, nor half of a surrogate pair, and the
// agent would refuse the invoice whole: the clerk learns which value it is.
bool isCarriable(const QString &text, qsizetype at)
{
    const char16_t c = text[at].unicode();
    // Each half of a pair is tested for its partner, so a proper pair passes at both positions. A
    // high half at the end of the text or a low half at its start has no neighbour and fails
    // without reading past the bounds.
    if (QChar::isHighSurrogate(c))
        return at + 1 < text.size() && text[at + 1].isLowSurrogate();
    if (QChar::isLowSurrogate(c))
        return at > 0 && text[at - 1].isHighSurrogate();
    return (c >= 0x20 || c == u'\t' || c == u'\n' || c == u'\r') && c != 0xFFFE && c != 0xFFFF;
}

void requireCarriable(const QString &value)
{
    QString shown = value;
    bool isCarried = true;
    // Goes on after the first bad character, so the message marks them all with a question mark.
    // The test reads value and the marks go into the copy, so a mark cannot spoil the test of a
    // neighbouring surrogate.
    for (qsizetype at = 0; at < value.size(); ++at) {
        if (!isCarriable(value, at)) {
            shown[at] = u'?';
            isCarried = false;
        }
    }
    if (!isCarried)
        throw Refusal("전자계산서에 쓸 수 없는 글자가 들어 있습니다.\n" + shown);
}

// Collects the text of one document. element checks and escapes its value but writes the name as
// given, and raw does neither, so raw is for fixed markup and data belongs in element.
class Writer
{
public:
    void element(const QString &name, const QString &value)
    {
        requireCarriable(value);
        m_text += u'<' + name + u'>' + xmlEscaped(value) + "</" + name + u'>';
    }
    void raw(const QString &text) { m_text += text; }
    QString text() const { return m_text; }

private:
    QString m_text;
};

QString site(const InvoiceLine &line)
{
    // Cut by bytes in CP949, not by characters, as a Korean syllable takes two; 100 bytes hold 50
    // of them. Trimming last removes a blank that the cut may leave at the end.
    return cp949::cutToWidth(line.site, siteBytes).trimmed();
}

QString remarkOf(const TaxInvoice &invoice)
{
    // attachmentXml tests this same result for emptiness, so a remark of blanks counts as none in
    // both texts.
    return cp949::cutToWidth(invoice.remark.trimmed(), remarkBytes);
}

} // namespace

ItemRows itemRows(const InvoicedStatement &statement, const std::vector<InvoiceLine> &lines,
                  bool bySpecification)
{
    // Rows that are not filled stay in the result, so callers get the same number of rows each
    // time.
    ItemRows rows;
    rows[0].date = statement.issued;
    // The single-row form: the statement's own totals, with quantity and price left absent unless
    // the caller adds them.
    const auto whole = [&] {
        rows[0].name = product;
        rows[0].amount = statement.amount;
        rows[0].vat = statement.vat;
    };
    if (!bySpecification) {
        whole();
        return rows;
    }
    struct Sums {
        Decimal quantity, amount, vat;
    };
    // The key is specification and price together, so one specification at two prices makes two
    // rows. The map also sorts them, by specification first and then by price, whatever the order
    // of the lines.
    std::map<std::pair<QString, Decimal>, Sums> groups;
    for (const InvoiceLine &line : lines) {
        Sums &sums = groups[{line.spec, line.price}];
        sums.quantity += line.quantity;
        sums.amount += line.amount;
        sums.vat += line.vat;
    }
    // Too many groups fall back to one row with the statement's totals, named after the first
    // group. With six groups its specification ends in 외, the number 5 set right in ten places,
    // and 건. The price stays absent, since no single one holds for all groups.
    if (groups.size() > rows.size()) {
        whole();
        rows[0].spec = groups.begin()->first.first.trimmed() + "외 " +
                       QString::number(groups.size() - 1).rightJustified(10) + " 건";
        rows[0].quantity = statement.quantity;
        return rows;
    }
    auto row = rows.begin();
    for (const auto &[key, sums] : groups) {
        *row++ = {.date = statement.issued,
                  .name = product,
                  .spec = key.first.trimmed(),
                  .quantity = sums.quantity,
                  .price = key.second,
                  .amount = sums.amount,
                  .vat = sums.vat};
    }
    return rows;
}

QString invoiceSerial(QDate issued, int serial)
{
    // Year and month, then the last three digits of the serial: 7 gives 007 and 2045 gives 045.
    // Serials that are 1000 apart in one month share a text, which is why the screen calls
    // requireAgentSerial first.
    return issued.toString("yyyy-MM-") + QString::number(serial % lastThreeDigits).rightJustified(3, u'0');
}

QString xmlEscaped(const QString &text)
{
    QString escaped = text;
    // The ampersand has to go first; done later, it would escape the entities just made and turn
    // &lt; into &amp;lt;.
    escaped.replace(u'&', "&amp;").replace(u'<', "&lt;").replace(u'>', "&gt;").replace(u'"', "&quot;");
    return escaped;
}

QString mailAddress(const QString &typed)
{
    // Trimmed before measuring, so blanks around the address do not count towards the limit. An
    // empty address passes.
    const QString address = typed.trimmed();
    // A cut address is another one, and the invoice would go to whoever holds it.
    if (cp949::width(address) > mailBytes)
        throw Refusal("이메일 주소가 " + QString::number(mailBytes) + "바이트보다 깁니다.\n" + address);
    return address;
}

QString businessNumber(const QString &dashed)
{
    return QString(dashed).remove(u'-').trimmed();
}

// Writes the elements in a fixed order, with an empty one where there is no value. It throws a
// Refusal for a mail address that is too long or a character that cannot be carried.
QString taxInvoiceXml(const TaxInvoice &invoice)
{
    const InvoicedStatement &statement = invoice.statement;
    const Party &s = invoice.supplier;
    const Party &r = invoice.recipient;
    Writer xml;
    xml.raw("<TaxInvoice>" + lineBreak);
    const auto element = [&](const QString &name, const QString &value) {
        xml.element("TaxInvoice." + name, value);
    };
    element("Etc_msg", "");
    element("Pubtype", "N");
    xml.raw(lineBreak);
    element("Doctype", "0101");
    xml.raw(lineBreak);
    element("AmendmentStatusCode", "");
    element("Serialnum", invoiceSerial(statement.issued, statement.serial));
    element("Publicdate", eightDigits(statement.issued));
    element("OriginalIssueID", "");
    element("S_compname", s.name);
    element("S_compnum", s.number);
    element("S_code", "");
    element("S_type", s.type);
    element("S_classification", s.item);
    element("S_ceo", s.ceo);
    element("S_address", s.address);
    element("S_a_name", "");
    element("S_a_id", invoice.userId);
    element("S_a_email", "");
    element("S_a_phone", "");
    element("R_compname", r.name);
    element("R_compnum", r.number);
    element("BusinessTypeCode", "");
    element("R_code", "");
    element("R_type", r.type);
    element("R_classification", r.item);
    element("R_ceo", r.ceo);
    element("R_address", r.address);
    element("R_a_name", "");
    element("R_a_email", mailAddress(invoice.email));
    for (const char *empty : {"R_a_phone", "R_a_name2", "R_a_email2", "R_a_phone2"})
        element(empty, "");
    element("Description", remarkOf(invoice));
    // Anything but a receipt goes out as 02.
    element("Businesstype", invoice.isReceipt ? "01" : "02");
    element("Price", statement.amount.toString(0));
    element("Tax", statement.vat.toString(0));
    for (const char *empty : {"P_cash", "P_check", "P_bill", "P_credit"})
        element(empty, "");
    // Element numbers start at 1, so items[0] becomes Itemdate1, Itemname1 and so on. Unused rows
    // are written too, with their amount and tax as figures and an absent quantity or price as an
    // empty element.
    for (int n = 1; n <= int(invoice.items.size()); ++n) {
        const ItemRow &row = invoice.items[n - 1];
        const QString number = QString::number(n);
        element("Itemdate" + number, eightDigits(row.date));
        element("Itemname" + number, row.name);
        element("Itemnorm" + number, row.spec);
        element("Itemqnt" + number, quantityText(row.quantity));
        element("Itemcost" + number, wholeText(row.price));
        element("Itemprice" + number, row.amount.toString(0));
        element("Itemtax" + number, row.vat.toString(0));
        element("Itemdesc" + number, "");
    }
    xml.raw("</TaxInvoice>");
    return xml.text();
}

QString attachmentXml(const TaxInvoice &invoice, const std::vector<InvoiceLine> &lines, const QString &bank)
{
    // Without lines it would have no closing tag.
    if (lines.empty())
        return {};
    const QString serial = invoiceSerial(invoice.statement.issued, invoice.statement.serial);
    // When the invoice has no remark, the last field of each line names the site instead.
    const bool namesSites = remarkOf(invoice).isEmpty();
    Writer xml;
    const auto element = [&](const QString &name, const QString &value) {
        xml.element(name, value);
        xml.raw(lineBreak);
    };
    xml.raw("<Edidm>" + lineBreak);
    element("Edidm.Type", "A");
    element("Edidm.Serialnum", serial);
    element("Edidm.Description", "");
    for (const InvoiceLine &line : lines) {
        // Compares addresses, which works because line is a reference into lines; a copy would
        // never match. Only this first line carries the bank.
        const bool isFirst = &line == &lines.front();
        // The position is the field's name: the first entry becomes Field1.Text and the last
        // Field20.Text. The blank entries hold their places, so dropping or inserting one would
        // rename all that follow.
        const QString fields[] = {serial,
                                  QString::number(line.number).rightJustified(4),
                                  "",
                                  eightDigits(line.delivered),
                                  site(line),
                                  "",
                                  "",
                                  eightDigits(line.delivered),
                                  "",
                                  product,
                                  line.spec.trimmed(),
                                  "",
                                  line.quantity.toString(2),
                                  "",
                                  line.price.toString(0),
                                  line.amount.toString(0),
                                  line.vat.toString(0),
                                  (line.amount + line.vat).toString(0),
                                  isFirst ? bank.trimmed() : QString(),
                                  namesSites ? site(line) : QString()};
        xml.raw("<Line>" + lineBreak);
        for (int n = 0; n < int(std::size(fields)); ++n)
            element("Field" + QString::number(n + 1) + ".Text", fields[n]);
        xml.raw("</Line>" + lineBreak);
    }
    xml.raw("</Edidm>" + lineBreak);
    return xml.text();
}

// Names an existing invoice by serial, supplier and recipient. Without email the mail element is
// left out altogether, while an empty address still writes an empty element.
QString requestRow(const QString &serial, const QString &supplier, const QString &recipient,
                   const std::optional<QString> &email)
{
    Writer xml;
    xml.raw("<TaxInvoice>");
    xml.element("TaxInvoice.Serialnum", serial);
    xml.element("TaxInvoice.S_compnum", supplier);
    xml.element("TaxInvoice.R_compnum", recipient);
    if (email)
        xml.element("TaxInvoice.R_a_email", mailAddress(*email));
    xml.raw("</TaxInvoice>");
    return xml.text();
}

QString countText(int count)
{
    // Zero gives blanks as wide as the mask's picture, so the text keeps its width before the
    // unit.
    const Mask mask("99,999");
    // No digit for none.
    return (count == 0 ? QString(mask.picture().size(), u' ') : mask.padded(count)) + " 건";
}

} // namespace jaje
