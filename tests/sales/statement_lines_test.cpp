/*
 * Checks how edited lines of a statement are written back to the books. A buffer is filled from
 * the stored lines, changed in memory and handed to the store, which replaces the lines and totals
 * them into the header. The store also compares the books with what the buffer was read from, so
 * the moment of reading matters as much as the edits. A second statement with the same serial in
 * another month shows whether a store keeps to its own month.
 */
#include "platform/values/failure.h"
#include "sales/statement_lines.h"
#include "support/office.h"
#include "workstation/data_access.h"

#include <gmock/gmock.h>

namespace jaje {
namespace {

using testing::ElementsAre;

const QDate march(2026, 3, 20);
const QDate april(2026, 4, 20);

// The delivery day is always in March, day seri, so seri must be a valid day. The statement's
// month comes from the issue date instead: April's line is dated 1 March and still belongs to
// April.
Record line(QDate issued, int serial, int seri, int quantity, int price, const char *supplyClass, int amount,
            int vat)
{
    return {{"d31_date", QDate(2026, 3, seri)},
            {"d11_code", "100001"},
            {"d16_code", "0001"},
            {"d14_code", "0101"},
            {"d31_qty", quantity},
            {"d31_pri", price},
            {"d31_amt", amount},
            {"d31_vat", vat},
            {"d31_mgcode", supplyClass},
            {"seri", seri},
            {"d52_si", serial},
            {"d52_yo", "청구"},
            {"baldate", issued}};
}

QStringList shownLines(const Table &lines)
{
    // The qualified name is needed because the parameter hides the function of the same name.
    return jaje::lines(lines.select({"seri", "d31_qty", "d31_pri", "d31_amt", "d31_vat"}));
}

// Gives an empty list when the month has no header with this serial.
QStringList header(Books &books, QDate month, int serial)
{
    return lines(statementsOfMonth(books, month)
                     .where(col("d52_si") == serial)
                     .select({"d11_code", "d52_yo", "qty1", "amt1", "vat1", "d_gubun"}));
}

// Statement 4 of March, of two lines; statement 4 of April, whose lines no March store may touch.
class StatementLines : public OfficeOnEngine
{
protected:
    StatementLines()
    {
        // March's totals match its two lines: 2 + 1 pieces, 100,000 + 60,000 and 10,000 + 6,000.
        // April's header has none, so any figure there would betray a stray store.
        office.store(headerTable, {{{"d31_wdate", march},
                                    {"d52_si", 4},
                                    {"d11_code", "100001"},
                                    {"d52_yo", "청구"},
                                    {"qty1", 3},
                                    {"amt1", 160000},
                                    {"vat1", 16000},
                                    {"d_gubun", "1"}},
                                   {{"d31_wdate", april}, {"d52_si", 4}, {"d11_code", "100001"}}});
        office.store(lineTable, {line(march, 4, 1, 2, 55000, "2", 100000, 10000),
                                 line(march, 4, 2, 1, 60000, "1", 60000, 6000),
                                 line(april, 4, 1, 9, 1000, "1", 9000, 900)});
    }

    // Each call takes the lines as they stand in the books at that moment.
    EditBuffer read() { return EditBuffer(linesOf(ws, {march, 4})); }
};
ON_BOTH_ENGINES(StatementLines);

TEST_P(StatementLines, StoringReplacesTheLinesAndTotalsTheUnmarkedOnesIntoTheHeader)
{
    EditBuffer edits = read();
    edits.set(0, "d31_qty", 6); // class 2: 6 × 55,000 = 330,000 of which 30,000 VAT
    // Changing the quantity leaves amount and VAT as they were; the refigured columns have to be
    // set as well.
    for (const auto &[column, figure] : refigured(edits.rows()[0]))
        edits.set(0, column, figure);
    // The row is only marked and keeps its place in the buffer; the store leaves it out of the
    // books and the totals.
    edits.setDeleted(1, true);
    edits.append(edits.rows()[0].record()); // a copy keeps its seri

    // The function supplies further header fields to be stored with the totals. Those it does not
    // name, such as 청구, stay as they were.
    const StatementTotals totals = storeLines(ws, {march, 4}, edits, [](const TableRow &) {
        return Record{{"d11_code", "100002"}, {"d_gubun", "2"}};
    });

    // Twice 300,000; the 60,000 of the deleted line is not in it.
    EXPECT_EQ(totals.amount, 600000);
    EXPECT_THAT(shownLines(linesOf(ws, {march, 4})),
                ElementsAre("1|6|55000|300000|30000", "1|6|55000|300000|30000"));
    EXPECT_THAT(header(ws, march, 4), ElementsAre("100002|청구|12|600000|60000|2"));
    EXPECT_THAT(shownLines(linesOf(ws, {april, 4})), ElementsAre("1|9|1000|9000|900"));
    EXPECT_THAT(header(ws, april, 4), ElementsAre("100001||0|0|0|"));
}

TEST_P(StatementLines, AStoreOverLinesThatChangedSinceTheyWereReadIsRefusedAndStoresNothing)
{
    EditBuffer first = read();
    // Both buffers are read before either is stored, so the first store makes the second one out
    // of date.
    EditBuffer second = read();
    first.set(1, "d31_qty", 2);
    storeLines(ws, {march, 4}, first);
    second.setDeleted(0, true);

    // Caught by hand because the wording is checked too; without an exception the test fails at
    // the line after the store.
    try {
        storeLines(ws, {march, 4}, second);
        ADD_FAILURE() << "stored over the first";
    } catch (const Refusal &refusal) {
        EXPECT_EQ(refusal.message(), "다른 곳에서 이 명세서가 바뀌었습니다. 다시 불러오십시오.");
    }
    // The first store stands: quantity 2 with the amount untouched, since nothing was refigured.
    EXPECT_THAT(shownLines(linesOf(ws, {march, 4})),
                ElementsAre("1|2|55000|100000|10000", "2|2|60000|60000|6000"));
    EXPECT_THAT(header(ws, march, 4), ElementsAre("100001|청구|4|160000|16000|1"));

    // A buffer read afresh stores; one whose statement has gone is refused as well.
    EditBuffer again = read();
    again.setDeleted(0, true);
    storeLines(ws, {march, 4}, again);
    EXPECT_THAT(header(ws, march, 4), ElementsAre("100001|청구|2|60000|6000|1"));
    // Removes March's header but leaves its lines, so the buffer below is up to date and is still
    // refused.
    deleteRows(ws, headerTable, Sql("d52_si = 4") && during("d31_wdate", monthOf(march)));
    EXPECT_THROW(storeLines(ws, {march, 4}, read()), Refusal);
}

} // namespace
} // namespace jaje
