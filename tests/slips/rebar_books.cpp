/*
 * Fills an office with a small set of books for tests around rebar: production in the sister
 * company's databases, items, partners, the rebar mapping in g1_data and a few stock slips. The
 * constructor stores everything, so a test starts from known rows, and slips() returns the slip
 * table as text lines for comparison afterwards. Rows of another company lie among the firm's own,
 * so code that forgets to filter by 법인코드 gives a different result.
 */
#include "rebar_books.h"

#include "workstation/data_access.h"

namespace jaje {
namespace {

// Two products with rebar figures and a third without; March 2 to 4 in the firm's codes, a day of another
// firm and a day of April beside them.
void storeProduction(Workstation &ws)
{
    const QString &sales = ws.settings.sisterSalesDatabase;
    ws.nhnd2().load({"제품별자재량", sales},
                    tableOf({{"제품코드"},
                             {"철근량10", Kind::Number},
                             {"철근량13", Kind::Number},
                             {"철근량16", Kind::Number}},
                            {{{"제품코드", "P1"}, {"철근량10", 2.5_d}, {"철근량13", 2.5_d}},
                             {{"제품코드", "P2"}, {"철근량10", 1}, {"철근량16", 0.5_d}}}));
    ws.nhnd2().load({"pdrt140", sales},
                    tableOf({{"d14_code"}, {"d14_name"}}, {{{"d14_code", "P1"}, {"d14_name", "흄관 D600"}},
                                                           {{"d14_code", "P2"}, {"d14_name", "U형측구"}}}));
    // Company 105 and plant 001 are the defaults; the fourth argument makes a row of another
    // company.
    const auto made = [](QDate day, const char *product, int pieces, const char *company = "105") {
        return Record{
            {"date", day}, {"bcode", product}, {"ye_m", pieces}, {"법인코드", company}, {"공장코드", "001"}};
    };
    // For 2 March the firm's rows give 4 × 2.5 + 3 × 1 = 13 for 10mm, 4 × 2.5 = 10 for 13mm and 3
    // × 0.5 = 1.5 for 16mm. P3 adds nothing, and the 100 pieces of company 201 must stay out. On 4
    // March there is just P3, so that day has production but no rebar.
    ws.nhnd2().load(
        {"s_yejung", ws.settings.sisterShippingDatabase},
        tableOf({{"date", Kind::Date}, {"bcode"}, {"ye_m", Kind::Number}, {"법인코드"}, {"공장코드"}},
                {made({2026, 3, 2}, "P1", 4), made({2026, 3, 2}, "P2", 3), made({2026, 3, 2}, "P3", 7),
                 made({2026, 3, 2}, "P1", 100, "201"), made({2026, 3, 3}, "P2", 5),
                 made({2026, 3, 4}, "P3", 2), made({2026, 4, 1}, "P1", 9)}));
}

// Makes a slip of March 2026 with quantity 1 and no company code; a caller adds one through
// with().
Record slip(int day, int number, const char *direction, const char *item)
{
    return {{"K21_DATE", QDate(2026, 3, day)},
            {"K21_SLIPNO", number},
            {"K21_IO_TAG", direction},
            {"K21_11CODE", item},
            {"K21_QTY", 1}};
}

} // namespace

RebarBooks::RebarBooks()
{
    // Splits the eight characters into the three stored parts: 01010001 becomes 01, 01 and 0001.
    const auto item = [](const char *code, const char *name) {
        return Record{{"k1_code1", QString(code).left(2)},
                      {"k1_code2", QString(code).mid(2, 2)},
                      {"k1_code3", QString(code).right(4)},
                      {"k1_inven", name},
                      {"k1_unit", "톤"}};
    };
    office.store("jego110", {item("01010001", "10mm"), item("01010002", "13mm"), item("01010003", "16mm"),
                             item("01010004", "19mm"), item("04010011", "모래"),
                             item("01010005", "20mm").with({{"법인코드", "201"}})});
    office.store("jego120", {{{"k2_code", "0001"}, {"k2_company", "생산부"}},
                             {{"k2_code", "0002"}, {"k2_company", "정비부"}}});
    // Changes the row that g1_data already has, so slots not named here, such as g4, keep their
    // values.
    updateRows(ws, "g1_data",
               {{"g1_code", "01010001"},
                {"g1_name", "10mm"},
                {"g1_unit", "톤"},
                {"g1_gunit", 8},
                {"g2_code", "01010002"},
                {"g2_name", "13mm"},
                {"g2_unit", "톤"},
                {"g2_gunit", 3},
                {"g3_code", "01010003"},
                {"g3_name", "16mm"},
                {"g3_unit", "톤"},
                {"g3_gunit", 0},
                {"bp1_code", "0001"},
                {"bp1_name", "생산부"}},
               "1 = 1");
    storeProduction(ws);
    // The slips of 2 March run from 1 to 5, and company 201 has its own number 1 on the same day.
    // The last slip has a blank item code.
    office.store("JEGO210",
                 {slip(2, 1, "01", "01010001"), slip(2, 2, "01", "04010011"), slip(2, 3, "01", "01010002"),
                  slip(2, 4, "01", "04010011"), slip(2, 5, "02", "07010009"),
                  slip(2, 1, "02", "01010001").with({{"법인코드", "201"}}), slip(4, 1, "02", "01010001"),
                  slip(4, 2, "02", "")});
}

QStringList RebarBooks::slips()
{
    const Table stored = readRows(ws, "JEGO210", {},
                                  "K21_DATE, 법인코드, K21_SLIPNO, K21_IO_TAG, K21_GUBUN, "
                                  "K21_12CODE, K21_12COMP, K21_11CODE, K21_11INVE, K21_UNIT, K21_QTY");
    // The company code comes before the slip number, so the two slips numbered 1 on 2 March have a
    // fixed order.
    return lines(stored.orderBy({"K21_DATE", "법인코드", "K21_SLIPNO"}));
}

} // namespace jaje
