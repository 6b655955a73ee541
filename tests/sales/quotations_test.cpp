/*
 * Checks how quotations are stored, changed, deleted, printed and searched for. The helpers build
 * a header record and a page of typed rows, which registering or changing writes into two tables,
 * one for headers and one for lines. The tests then read the tables back as text with the values
 * joined by "|", so that one comparison covers content, order and number of rows. A quotation's
 * lines belong to it by date and number together, which is why some cases put two quotations on
 * one date or one number under two dates.
 */
#include "platform/values/failure.h"
#include "sales/quotation_searches.h"
#include "sales/quotations.h"
#include "support/office.h"
#include "support/printers.h"
#include "workstation/data_access.h"

#include <gmock/gmock.h>

namespace jaje {
namespace {

using testing::ElementsAre;

const QDate march5(2026, 3, 5);
const QDate march9(2026, 3, 9);

// S_DATE is derived as 30 days after the quotation date, so March 5 gives April 4. The names are
// built from the codes, so site "0002" is called 현장0002 and a stored name shows which header it
// came from.
Record header(QDate quoted, const QString &customer = "100001", const QString &site = "0001")
{
    return {{"P_DATE", quoted},          {"S_DATE", quoted.addDays(30)},
            {"D11_code", customer},      {"D11_cname", "상호" + customer},
            {"D16_code", site},          {"D16_cname", "현장" + site},
            {"D5b_remk", "운반비 포함"}, {"D5b_gul", "현금 30일"},
            {"D5b_nap", "하양 현장"},    {"D5b_15name", "김담당"},
            {"gubun", "부가세별도"}};
}

// Eleven rows, of which those given are filled.
std::vector<TypedLine> rows(const std::vector<std::pair<int, TypedLine>> &filled)
{
    // Starts from quotationRows blank lines. The given row numbers count from 1, so row 5 lands at
    // index 4; they must lie between 1 and quotationRows, and a row given twice keeps the later
    // line.
    std::vector<TypedLine> all(quotationRows);
    for (const auto &[row, line] : filled)
        all[row - 1] = line;
    return all;
}

// Reads the line table directly instead of through quotationLines, so lines left under another
// date or number show up too. Sorting by number and then by row makes the result independent of
// the order of storing.
QStringList storedLines(Books &books)
{
    return lines(readRows(books, quotationLineTable)
                     .orderBy({"si", "si1"})
                     .select({"si", "si1", "BAL_DATE", "D11_code", "D16_CNAME", "D14_code", "D14_NAME",
                              "d31_qty", "d31_pri", "d31_amt", "d31_vat", "d31_remk"}));
}

TEST(QuotationRows, OnlyNamedRowsAreStoredUnderTheirRowWithTheFiguresTheirTextsBeginWith)
{
    // Row 3 has a code and figures but a name of blanks, so it is dropped; row 5 has no code but
    // does have a name, so it stays.
    const Table lines = linesFromRows(
        rows({{2, {"0101", "25-21-150", "  2.50", "55,000", "   137,500", "13750원", "운반 포함"}},
              {3, {"0102", "   ", "3", "100", "300", "30", "이름 없음"}},
              {5, {"", " 수기입력", "가", "-1,2", "1,,000", "", ""}}}));

    // A figure ends where its text stops fitting: "13750원" gives 13750, "-1,2" gives -12, "1,,000"
    // gives 1, and "가" or an empty text gives 0. The name keeps its leading space, and the last
    // value is the row typed in.
    EXPECT_THAT(jaje::lines(lines),
                ElementsAre("0101|25-21-150|2.5|55000|137500|13750|운반 포함|2", "| 수기입력|0|-12|1|0||5"));
}

class Quotations : public OfficeOnEngine
{
};
ON_BOTH_ENGINES(Quotations);

TEST_P(Quotations, AreNumberedFromOneOnWithHeaderAndLinesTogether)
{
    EXPECT_EQ(
        registerQuotation(ws, header(march5),
                          rows({{2, {"0101", "25-21-150", "2", "55000", "110000", "11000", "운반 포함"}},
                                {5, {"", "25-24-150", "1.5", "60000", "90000", "", ""}}})),
        1);
    EXPECT_EQ(registerQuotation(ws, header(march9, "100002"), rows({})), 2)
        << "a header alone is a quotation";

    EXPECT_THAT(
        lines(quotations(ws).select({"si", "P_DATE", "S_DATE", "D11_code", "D16_cname", "D5b_gul", "gubun"})),
        ElementsAre("1|2026.03.05|2026.04.04|100001|현장0001|현금 30일|부가세별도",
                    "2|2026.03.09|2026.04.08|100002|현장0001|현금 30일|부가세별도"));
    // The lines repeat the date, customer and site name of their header, and rows 2 and 5 keep
    // their places with the gap between them. The d31_vat left empty in row 5 is stored as 0.
    EXPECT_THAT(storedLines(ws),
                ElementsAre("1|2|2026.03.05|100001|현장0001|0101|25-21-150|2|55000|110000|11000|운반 포함",
                            "1|5|2026.03.05|100001|현장0001||25-24-150|1.5|60000|90000|0|"));
    EXPECT_THAT(lines(quotationLines(ws, march5, 1).select({"si1", "d14_name"})),
                ElementsAre("2|25-21-150", "5|25-24-150"));
    EXPECT_TRUE(quotationLines(ws, march9, 1).isEmpty()) << "lines are found under their date";
}

TEST_P(Quotations, TheNextNumberFollowsTheHighestStoredNotTheCount)
{
    // With a single quotation numbered 7, counting would give 2, while the highest number plus one
    // gives 8.
    office.store(quotationTable, {header(march5).with({{"si", 7}})});
    EXPECT_EQ(registerQuotation(ws, header(march9), rows({})), 8);
}

TEST_P(Quotations, AChangeRewritesTheHeaderAndMovesTheLinesRenumberedToTheNewDate)
{
    registerQuotation(ws, header(march5),
                      rows({{2, {"0101", "25-21-150", "2", "55000", "110000", "11000", ""}},
                            {5, {"0102", "25-24-150", "1", "60000", "60000", "6000", ""}}}));
    // Shares the date of the first quotation, so a change that cleared old lines by date alone
    // would take this line as well.
    registerQuotation(ws, header(march5, "100002"),
                      rows({{1, {"0103", "25-27-150", "1", "1", "1", "0", ""}}}));

    // The old lines lie under march5 while the new header says march9, so they have to be found by
    // the date stored before the change. Searching under the new date would leave the old rows 2
    // and 5 behind.
    changeQuotation(ws, 1, header(march9, "100003", "0002"),
                    rows({{1, {"0101", "25-21-150", "2", "55000", "110000", "11000", ""}},
                          {2, {"0102", "25-24-150", "3", "60000", "180000", "18000", ""}}}));

    EXPECT_THAT(lines(quotations(ws).select({"si", "P_DATE", "D11_code", "D16_code"})),
                ElementsAre("1|2026.03.09|100003|0002", "2|2026.03.05|100002|0001"));
    EXPECT_THAT(storedLines(ws),
                ElementsAre("1|1|2026.03.09|100003|현장0002|0101|25-21-150|2|55000|110000|11000|",
                            "1|2|2026.03.09|100003|현장0002|0102|25-24-150|3|60000|180000|18000|",
                            "2|1|2026.03.05|100002|현장0001|0103|25-27-150|1|1|1|0|"));
}

TEST_P(Quotations, AChangeOrDeletionOfANumberWithoutAQuotationIsRefusedAndStoresNothing)
{
    registerQuotation(ws, header(march5), rows({{1, {"0101", "25-21-150", "1", "1", "1", "0", ""}}}));
    const QStringList before = storedLines(ws);

    // 0 lies below the first number and 2 just past the only one stored. The offered row names
    // another item than the stored one, so a line written before the refusal would show in the
    // comparison with the earlier state.
    for (const int number : {0, 2}) {
        EXPECT_THROW(changeQuotation(ws, number, header(march9),
                                     rows({{1, {"0102", "25-24-150", "1", "1", "1", "0", ""}}})),
                     Refusal);
        EXPECT_THROW(deleteQuotation(ws, number), Refusal);
    }
    EXPECT_EQ(storedLines(ws), before);
    EXPECT_EQ(quotations(ws).rowCount(), 1);
}

TEST_P(Quotations, ADeletionTakesTheLinesOfItsDateAndNumberOnly)
{
    registerQuotation(ws, header(march5), rows({{1, {"0101", "25-21-150", "1", "1", "1", "0", ""}}}));
    // Has the same date as number 1, so deleting by date alone would remove it too.
    registerQuotation(ws, header(march5), rows({{1, {"0102", "25-24-150", "1", "1", "1", "0", ""}}}));
    // A line of number 1 under another date, as older books may hold, is no line of this quotation.
    office.store(quotationLineTable,
                 {{{"BAL_DATE", march9}, {"si", 1}, {"si1", 1}, {"D14_NAME", "남은 줄"}}});

    deleteQuotation(ws, 1);

    EXPECT_THAT(lines(quotations(ws).select({"si"})), ElementsAre("2"));
    EXPECT_THAT(lines(readRows(ws, quotationLineTable).orderBy({"si"}).select({"si", "D14_NAME"})),
                ElementsAre("1|남은 줄", "2|25-24-150"));
    // The header decides whether a quotation exists: number 1 is refused although a line with that
    // number still lies under march9.
    EXPECT_THROW(deleteQuotation(ws, 1), Refusal);
}

TEST_P(Quotations, APrintHoldsTheLinesThenBlankRowsUpToSeventeen)
{
    registerQuotation(ws, header(march5),
                      rows({{1, {"0101", "가", "1", "1", "1", "0", ""}},
                            {4, {"0101", "나", "1", "1", "1", "0", ""}},
                            {9, {"0101", "다", "1", "1", "1", "0", ""}}}));
    // Three lines are followed by 14 blank rows. The lines close up at the top but keep the si1
    // they were typed under, 1, 4 and 9; a blank row shows 0.
    const Table printed = printedLines(quotationLines(ws, march5, 1));

    ASSERT_EQ(printed.rowCount(), 17);
    EXPECT_THAT(lines(printed.select({"d14_name", "si1"})).mid(0, 4),
                ElementsAre("가|1", "나|4", "다|9", "|0"));
    EXPECT_EQ(printedLines(printed).rowCount(), 17) << "nothing is added to a full page";
}

TEST_P(Quotations, LookupsFindNamesAsTypedAndOrderAsTheFormLists)
{
    // Stored out of code order, so a sorted answer cannot come from the order of storing.
    office.store("pdrt110", {{{"d11_code", "100002"}, {"d11_cname", "한빛건설(주)"}},
                             {{"d11_code", "100001"}, {"d11_cname", "대림건설"}},
                             {{"d11_code", "200001"}, {"d11_cname", "경산시청"}}});
    office.store("pdrt165",
                 {{{"d11_code", "200001"}, {"d16_code", "0001"}, {"d16_cname", "시청 별관"}},
                  {{"d11_code", "100002"}, {"d16_code", "0002"}, {"d16_cname", "하양 물류창고"}},
                  {{"d11_code", "100002"}, {"d16_code", "0001"}, {"d16_cname", "진량 공장"}},
                  {{"d11_code", "100001"}, {"d16_code", "0001"}, {"d16_cname", "하양 아파트"}},
                  {{"d11_code", "900001"}, {"d16_code", "0001"}, {"d16_cname", "주인 없는 현장"}}});
    office.store("pdrt140", {{{"d14_code", "0102"}, {"d14_name", "25-24-150"}},
                             {{"d14_code", "0101"}, {"d14_name", "25-21-150"}},
                             {{"d14_code", "0201"}, {"d14_name", "25-21-150"}},
                             {{"d14_code", "0301"}, {"d14_name", "Mortar"}}});

    // Spaces around the search text are dropped, and the text may stand anywhere in the name.
    EXPECT_THAT(lines(customersForQuotation(ws, " 건설 ")),
                ElementsAre("100001|대림건설", "100002|한빛건설(주)"));
    // The lone bracket is matched as a plain character; as a regular expression it would be
    // malformed.
    EXPECT_THAT(lines(customersForQuotation(ws, "(주")), ElementsAre("100002|한빛건설(주)"));

    // Empty search texts do not narrow the list. It runs by customer code and then by site code.
    EXPECT_THAT(lines(sitesForQuotation(ws, "", "")),
                ElementsAre("100001|대림건설|0001|하양 아파트", "100002|한빛건설(주)|0001|진량 공장",
                            "100002|한빛건설(주)|0002|하양 물류창고", "200001|경산시청|0001|시청 별관"))
        << "a site whose customer is unknown is left out";
    EXPECT_THAT(lines(sitesForQuotation(ws, "", "하양")),
                ElementsAre("100001|대림건설|0001|하양 아파트", "100002|한빛건설(주)|0002|하양 물류창고"));
    EXPECT_THAT(lines(sitesForQuotation(ws, "1000", "하양").select({"d11_code", "d16_code"})),
                ElementsAre("100001|0001", "100002|0002"))
        << "codes agree as far as the shorter reaches";
    EXPECT_THAT(lines(sitesForQuotation(ws, "100002  ", "").select({"d16_code"})),
                ElementsAre("0001", "0002"));

    // Sorted by name and then by code, so 0201 comes before 0102.
    EXPECT_THAT(lines(specificationsNamed(ws, "")),
                ElementsAre("0101|25-21-150", "0201|25-21-150", "0102|25-24-150", "0301|Mortar"));
    EXPECT_THAT(lines(specificationsNamed(ws, "mortar")), ElementsAre()) << "letter case counts";
    EXPECT_THAT(lines(specificationsNamed(ws, "0102")), ElementsAre()) << "codes are not searched";
    EXPECT_THAT(lines(specificationsNamed(ws, " 24 ")), ElementsAre("0102|25-24-150"));
}

} // namespace
} // namespace jaje
