/*
 * Checks the texts made for the tax agent: the invoice, the request row and the attachment, with
 * the grouping of lines into item rows and the small helpers for serial, mail address and count.
 * The builders line and invoiceOf derive their totals from quantity and price, so expected figures
 * can be worked out by hand. Most results are read back through Qt's XML reader by parsed and
 * picked out by valueOf, which proves the escaping; raw text is compared where line breaks or
 * exact bytes matter.
 */
#include "etax/invoice_xml.h"
#include "platform/values/cp949.h"
#include "platform/values/failure.h"

#include <QXmlStreamReader>

#include <gmock/gmock.h>

namespace jaje {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

const QDate issued(2017, 3, 31);

// The number is also the day of March 2017 on which the line was delivered, so it must lie within
// 1 to 31. VAT is a tenth rounded to no decimals: 60,000 gives 6,000, and an amount of 4 gives 0.
InvoiceLine line(int number, const QString &spec, int quantity, int price)
{
    const Decimal amount = Decimal(quantity) * price;
    return {.number = number,
            .delivered = QDate(2017, 3, number),
            .site = "칠곡현장",
            .spec = spec,
            .quantity = quantity,
            .price = price,
            .amount = amount,
            .vat = amount.dividedBy(10, 0)};
}

// The statement's totals are summed from the lines, so the two agree, and without lines they stay
// zero. The mail address has blanks around it on purpose, to be trimmed by the code under test.
// The item rows are worked out here once; a test that changes the remark or a name afterwards
// keeps them.
TaxInvoice invoiceOf(const std::vector<InvoiceLine> &lines)
{
    InvoicedStatement statement{.issued = issued, .serial = 7};
    for (const InvoiceLine &each : lines) {
        statement.quantity += each.quantity;
        statement.amount += each.amount;
        statement.vat += each.vat;
    }
    return {.statement = statement,
            .supplier = {"1234567890", "태송레미콘", "김사장", "경북 칠곡군", "제조", "레미콘"},
            .userId = "taesong",
            .recipient = {"2208512345", "한빛건설(주)", "이대표", "대구 북구", "건설", "토목"},
            .email = " buyer@example.com ",
            .isReceipt = true,
            .items = itemRows(statement, lines, true)};
}

// Each element's name with its text, as another reader parses them; the root's and Line's own are left out.
std::vector<std::pair<QString, QString>> parsed(const QString &xml)
{
    std::vector<std::pair<QString, QString>> elements;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        // The containers are skipped because readElementText reads up to the closing tag and
        // reports an error when it meets a child element.
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() != u"TaxInvoice" &&
            reader.name() != u"Edidm" && reader.name() != u"Line") {
            const QString name = reader.name().toString();
            elements.emplace_back(name, reader.readElementText());
        }
    }
    // The loop also ends at the first error, so without this check a malformed text would merely
    // look like a short one.
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString() << "\n" << xml.toStdString();
    return elements;
}

// Expects the name exactly once, so an element smuggled in twice fails here. If there is none, the
// empty text returned lets the test go on without indexing past the end.
QString valueOf(const std::vector<std::pair<QString, QString>> &elements, const QString &name)
{
    QStringList found;
    for (const auto &[each, value] : elements) {
        if (each == name)
            found << value;
    }
    EXPECT_EQ(found.size(), 1) << name.toStdString();
    return found.value(0);
}

// An item row as date, name, spec, quantity, price, amount and VAT; "-" where a figure is absent.
QStringList shown(const ItemRows &rows)
{
    // The dash keeps an absent quantity or price apart from a zero: an unused row reads
    // "|||-|-|0|0", a filled one "0331|레미콘|A|5|1000|5000|500".
    QStringList texts;
    for (const ItemRow &row : rows)
        texts << QStringList{row.date.toString("MMdd"),
                             row.name,
                             row.spec,
                             row.quantity ? row.quantity->toString() : "-",
                             row.price ? row.price->toString() : "-",
                             row.amount.toString(),
                             row.vat.toString()}
                     .join(u'|');
    return texts;
}

// The 72 are 40 elements of the invoice itself and 4 item rows of 8 elements each.
TEST(InvoiceXml, HoldsTheSeventyTwoElementsInTheirOrderWithLineBreaksOnlyAfterTheRootPubtypeAndDoctype)
{
    const QString xml =
        taxInvoiceXml(invoiceOf({line(1, "25-21-150", 6, 60000), line(2, "25-24-150", 3, 65000)}));

    EXPECT_TRUE(xml.startsWith("<TaxInvoice>\r\n<TaxInvoice.Etc_msg></TaxInvoice.Etc_msg>"
                               "<TaxInvoice.Pubtype>N</TaxInvoice.Pubtype>\r\n"
                               "<TaxInvoice.Doctype>0101</TaxInvoice.Doctype>\r\n"
                               "<TaxInvoice.AmendmentStatusCode></TaxInvoice.AmendmentStatusCode>"
                               "<TaxInvoice.Serialnum>2017-03-007</TaxInvoice.Serialnum>"))
        << xml.toStdString();
    EXPECT_TRUE(xml.endsWith("<TaxInvoice.Itemdesc4></TaxInvoice.Itemdesc4></TaxInvoice>"));
    // All three line breaks lie within the beginning compared above, so the rest of the text has
    // none.
    EXPECT_EQ(xml.count("\r\n"), 3);
    EXPECT_FALSE(xml.contains("<?xml"));
    QStringList names;
    for (const auto &[name, value] : parsed(xml))
        names << name.mid(QString("TaxInvoice.").size());
    QStringList expected{"Etc_msg",
                         "Pubtype",
                         "Doctype",
                         "AmendmentStatusCode",
                         "Serialnum",
                         "Publicdate",
                         "OriginalIssueID",
                         "S_compname",
                         "S_compnum",
                         "S_code",
                         "S_type",
                         "S_classification",
                         "S_ceo",
                         "S_address",
                         "S_a_name",
                         "S_a_id",
                         "S_a_email",
                         "S_a_phone",
                         "R_compname",
                         "R_compnum",
                         "BusinessTypeCode",
                         "R_code",
                         "R_type",
                         "R_classification",
                         "R_ceo",
                         "R_address",
                         "R_a_name",
                         "R_a_email",
                         "R_a_phone",
                         "R_a_name2",
                         "R_a_email2",
                         "R_a_phone2",
                         "Description",
                         "Businesstype",
                         "Price",
                         "Tax",
                         "P_cash",
                         "P_check",
                         "P_bill",
                         "P_credit"};
    // The item elements run row by row: all eight of row 1 come before the first of row 2.
    for (const char *row : {"1", "2", "3", "4"}) {
        for (const char *item :
             {"Itemdate", "Itemname", "Itemnorm", "Itemqnt", "Itemcost", "Itemprice", "Itemtax", "Itemdesc"})
            expected << QString(item) + row;
    }
    EXPECT_THAT(names, ElementsAreArray(expected));
    // 6 × 60,000 and 3 × 65,000, each with a tenth as VAT.
    const auto elements = parsed(xml);
    EXPECT_EQ(valueOf(elements, "TaxInvoice.Price"), "555000");
    EXPECT_EQ(valueOf(elements, "TaxInvoice.Tax"), "55500");
    EXPECT_EQ(valueOf(elements, "TaxInvoice.Publicdate"), "20170331");
    EXPECT_EQ(valueOf(elements, "TaxInvoice.Businesstype"), "01");
    EXPECT_EQ(valueOf(elements, "TaxInvoice.R_a_email"), "buyer@example.com");
    EXPECT_EQ(valueOf(elements, "TaxInvoice.S_a_id"), "taesong");
    // Row 2 is the second specification. It bears the date of issue, not the line's delivery on 2
    // March, and its quantity has two decimals while the price has none. Row 3 is unused: its
    // quantity is empty, but its amount is "0".
    EXPECT_THAT(
        (QStringList{valueOf(elements, "TaxInvoice.Itemdate2"), valueOf(elements, "TaxInvoice.Itemqnt2"),
                     valueOf(elements, "TaxInvoice.Itemcost2"), valueOf(elements, "TaxInvoice.Itemprice2"),
                     valueOf(elements, "TaxInvoice.Itemtax2"), valueOf(elements, "TaxInvoice.Itemqnt3"),
                     valueOf(elements, "TaxInvoice.Itemprice3")}),
        ElementsAre("20170331", "3.00", "65000", "195000", "19500", "", "0"));
}

TEST(InvoiceXml, CarriesEveryValueEscapedSoThatNoTypedTextAddsOrRedirectsAnElement)
{
    TaxInvoice invoice = invoiceOf({line(1, "25-21-150", 1, 1000)});
    invoice.supplier.name = "(주)A&B<건설>";
    invoice.recipient.name = "\"큰\" & 작은";
    // Put in unescaped, this would close the description early and add a second recipient number.
    // The count of 72 and the single R_compnum below show that it stays text.
    invoice.remark = "</TaxInvoice.Description><TaxInvoice.R_compnum>9999999999</TaxInvoice.R_compnum>";
    invoice.email = "a&b@x.kr</TaxInvoice.R_a_email>";

    const QString xml = taxInvoiceXml(invoice);
    const auto elements = parsed(xml);

    EXPECT_EQ(elements.size(), 72U);
    EXPECT_EQ(valueOf(elements, "TaxInvoice.S_compname"), "(주)A&B<건설>");
    EXPECT_EQ(valueOf(elements, "TaxInvoice.R_compname"), "\"큰\" & 작은");
    EXPECT_EQ(valueOf(elements, "TaxInvoice.R_compnum"), "2208512345");
    EXPECT_EQ(valueOf(elements, "TaxInvoice.Description"), invoice.remark);
    EXPECT_EQ(valueOf(elements, "TaxInvoice.R_a_email"), "a&b@x.kr</TaxInvoice.R_a_email>");
    EXPECT_TRUE(xml.contains("(주)A&amp;B&lt;건설&gt;"));
    // The request row is built apart from the invoice and has to escape its values as well.
    const QString row = requestRow("2017-03-007", "1234567890", "22085</TaxInvoice.R_compnum>", "x&y@z.kr");
    EXPECT_EQ(row, "<TaxInvoice><TaxInvoice.Serialnum>2017-03-007</TaxInvoice.Serialnum>"
                   "<TaxInvoice.S_compnum>1234567890</TaxInvoice.S_compnum>"
                   "<TaxInvoice.R_compnum>22085&lt;/TaxInvoice.R_compnum&gt;</TaxInvoice.R_compnum>"
                   "<TaxInvoice.R_a_email>x&amp;y@z.kr</TaxInvoice.R_a_email></TaxInvoice>");
    // XML 1.0 has no way to hold this control character, not even escaped, so the invoice is
    // refused as a whole.
    invoice.remark = QString("끝") + QChar(0x01);
    EXPECT_THROW(taxInvoiceXml(invoice), Refusal);
}

TEST(InvoiceXml, RefusesAMailAddressLongerThanFortyBytesRatherThanCutItToAnotherOne)
{
    // The text has 41 characters, 36 and 5; its first 40 make the longest address that is
    // accepted.
    const QString forty = QString(36, u'a') + "@x.kr";
    EXPECT_EQ(cp949::width(forty.left(40)), 40);
    // Blanks at the ends are trimmed before measuring, or this address would count 43 bytes.
    EXPECT_EQ(mailAddress("  " + forty.left(40) + " "), forty.left(40));
    // A syllable takes two bytes in CP949, so these 40 characters are 39 + 2 bytes. The limit is
    // on bytes.
    EXPECT_THROW(mailAddress(forty.left(39) + "가"), Refusal) << "41 bytes";
    EXPECT_THROW(requestRow("s", "1", "2", forty), Refusal);
    // An empty address is no error: the element is written without text.
    EXPECT_EQ(requestRow("s", "1", "2", ""),
              "<TaxInvoice><TaxInvoice.Serialnum>s</TaxInvoice.Serialnum><TaxInvoice.S_compnum>1"
              "</TaxInvoice.S_compnum><TaxInvoice.R_compnum>2</TaxInvoice.R_compnum><TaxInvoice.R_a_email>"
              "</TaxInvoice.R_a_email></TaxInvoice>");
}

TEST(InvoiceXml, CutsTheRemarkToOneHundredFiftyBytesWithoutSplittingASyllable)
{
    TaxInvoice invoice = invoiceOf({});
    // 76 syllables are 152 bytes, so one has to go. The blanks are trimmed before the cut;
    // otherwise the two in front would use up the room of another syllable.
    invoice.remark = "  " + QString(76, u'가') + "  ";
    EXPECT_EQ(valueOf(parsed(taxInvoiceXml(invoice)), "TaxInvoice.Description"), QString(75, u'가'));
    // One byte and 74 syllables make 149. The next syllable would end at 151, so the cut stays a
    // byte short of the limit.
    invoice.remark = "a" + QString(80, u'가');
    EXPECT_EQ(valueOf(parsed(taxInvoiceXml(invoice)), "TaxInvoice.Description"), "a" + QString(74, u'가'));
    // Beyond the first plane a character is two halves: the cut and the measure agree, and no half is left.
    const QString beyond = QString::fromUcs4(U"\U000C9249");
    // Each of these characters counts two bytes, and 75 of them fill the 150. In a QString each
    // also takes two units, so a cut between units could leave half a character.
    invoice.remark = beyond.repeated(80);
    const QString cut = valueOf(parsed(taxInvoiceXml(invoice)), "TaxInvoice.Description");
    EXPECT_EQ(cut, beyond.repeated(75));
    EXPECT_EQ(cp949::width(cut), 150);
}

TEST(InvoiceXml, NumbersTheInvoiceByMonthAndTheLastThreeDigitsOfTheSerial)
{
    EXPECT_EQ(invoiceSerial(QDate(2017, 3, 9), 7), "2017-03-007");
    EXPECT_EQ(invoiceSerial(QDate(2026, 12, 1), 999), "2026-12-999");
    // Serials above 999 lose their leading digits without an error here; refusing them is left to
    // requireAgentSerial.
    EXPECT_EQ(invoiceSerial(QDate(2026, 1, 1), 1000), "2026-01-000");
}

TEST(InvoiceXml, GroupsTheLinesIntoFourItemRowsBySpecificationAndPrice)
{
    // These totals match none of the cases' lines, so a row with 1234000 must have come from the
    // statement and any other amount from the lines.
    const InvoicedStatement statement{.issued = issued, .quantity = 40, .amount = 1234000, .vat = 123400};
    struct Case {
        std::vector<InvoiceLine> lines;
        // When false, a single row carries the statement's totals without specification, quantity
        // or price. Without any lines, the first row keeps only the date and its amounts are zero,
        // whatever the statement's totals are.
        bool bySpecification;
        QStringList rows;
    };
    const QString empty = "|||-|-|0|0";
    // Rows are sorted by specification and then price. In the first case the two lines of A at
    // 1000 merge into 2 + 3 = 5, while "A " is trimmed to the same specification but keeps a row
    // of its own for its price of 1100. Four groups just fit, as the second case shows. Five do
    // not: one row then names the first specification and the 4 others and takes the statement's
    // totals, 40 and 1234000.
    for (const auto &[lines, bySpecification, rows] : std::vector<Case>{
             {{line(1, "A", 2, 1000), line(2, "B", 1, 1000), line(3, "A", 3, 1000), line(4, "A ", 1, 1100)},
              true,
              {"0331|레미콘|A|5|1000|5000|500", "0331|레미콘|A|1|1100|1100|110",
               "0331|레미콘|B|1|1000|1000|100", empty}},
             {{line(1, "D", 1, 4), line(2, "C", 1, 3), line(3, "B", 1, 2), line(4, "A", 1, 1)},
              true,
              {"0331|레미콘|A|1|1|1|0", "0331|레미콘|B|1|2|2|0", "0331|레미콘|C|1|3|3|0",
               "0331|레미콘|D|1|4|4|0"}},
             {{line(1, " 25-21-150", 1, 1), line(2, "B", 1, 2), line(3, "C", 1, 3), line(4, "D", 1, 4),
               line(5, "E", 1, 5)},
              true,
              {"0331|레미콘|25-21-150외          4 건|40|-|1234000|123400", empty, empty, empty}},
             {{line(1, "A", 2, 1000)}, false, {"0331|레미콘||-|-|1234000|123400", empty, empty, empty}},
             {{}, true, {"0331|||-|-|0|0", empty, empty, empty}},
         })
        EXPECT_THAT(shown(itemRows(statement, lines, bySpecification)), ElementsAreArray(rows));
}

TEST(InvoiceXml, AttachesTheLinesWithTheBankOnTheFirstAndTheSiteWhereNoRemarkIsGiven)
{
    std::vector<InvoiceLine> lines{line(1, "25-21-150", 6, 60000), line(12, "25-24-150", 2, 65000)};
    lines[0].site = "A&B<현장>";
    // One syllable more than the field holds: 50 are expected to be left.
    lines[1].site = QString(51, u'현');
    TaxInvoice invoice = invoiceOf(lines);

    const QString xml = attachmentXml(invoice, lines, " 농협 123-45 ");

    EXPECT_TRUE(
        xml.startsWith("<Edidm>\r\n<Edidm.Type>A</Edidm.Type>\r\n<Edidm.Serialnum>2017-03-007"
                       "</Edidm.Serialnum>\r\n<Edidm.Description></Edidm.Description>\r\n<Line>\r\n"
                       "<Field1.Text>2017-03-007</Field1.Text>\r\n<Field2.Text>   1</Field2.Text>\r\n"))
        << xml.toStdString();
    EXPECT_TRUE(xml.endsWith("</Field20.Text>\r\n</Line>\r\n</Edidm>\r\n"));
    const auto elements = parsed(xml);
    // Three elements of the head and twenty fields for each line. Asserted, since field indexes by
    // position and would run past the end of a shorter list.
    ASSERT_EQ(elements.size(), 3U + 2 * 20);
    // Lines count from zero and fields from one, so field(1, 5) is element 3 + 20 + 5 - 1 = 27.
    const auto field = [&](int line, int n) { return elements[3 + (line * 20) + n - 1].second; };
    // Field 18 is amount and VAT together, 360,000 + 36,000. Field 19 holds the bank with its
    // blanks trimmed, and field 20 the site, as the invoice has no remark yet.
    EXPECT_THAT(
        (QStringList{field(0, 4), field(0, 5), field(0, 8), field(0, 10), field(0, 11), field(0, 13),
                     field(0, 15), field(0, 16), field(0, 17), field(0, 18), field(0, 19), field(0, 20)}),
        ElementsAre("20170301", "A&B<현장>", "20170301", "레미콘", "25-21-150", "6.00", "60000", "360000",
                    "36000", "396000", "농협 123-45", "A&B<현장>"));
    // The line's number is padded to four places.
    EXPECT_EQ(field(1, 2), "  12");
    EXPECT_EQ(field(1, 5), QString(50, u'현'));
    EXPECT_EQ(field(1, 19), "");
    EXPECT_EQ(field(1, 20), QString(50, u'현'));

    invoice.remark = "선결제";
    const auto remarked = parsed(attachmentXml(invoice, lines, ""));
    // Element 3 + 19 is field 20 of the first line. A remark on the invoice leaves it empty in
    // both lines instead of the site.
    EXPECT_EQ(remarked[3 + 19].second, "");
    EXPECT_EQ(remarked[3 + 20 + 19].second, "");
    EXPECT_EQ(attachmentXml(invoice, {}, "농협"), "") << "a statement without lines has nothing to attach";
}

TEST(InvoiceXml, CountsAsTheAgentsAnswersDo)
{
    // The number is set right in six places with a comma for thousands; a zero leaves all six
    // blank.
    EXPECT_EQ(countText(1), "     1 건");
    EXPECT_EQ(countText(1234), " 1,234 건");
    EXPECT_EQ(countText(0), "       건");
}

} // namespace
} // namespace jaje
