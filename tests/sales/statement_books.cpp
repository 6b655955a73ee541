/*
 * Stores a small fixed set of customers, specifications, statement headers and lines in a test
 * office, and gives tests shorthand for reading statements back and typing into a grid. Headers
 * and lines are written separately and belong together by issue month and serial, so the two sets
 * have to be kept in step by hand. The reading helpers turn table rows into strings that a test
 * can compare whole. The typing helper lets the screen's postponed steps run before it returns.
 */
#include "statement_books.h"

#include "platform/ui/grid.h"
#include "sales/statements.h"
#include "support/clerk.h"
#include "support/printers.h"

#include <QApplication>

namespace jaje {
namespace {

// The customer's name follows from the code: 200001 gives 경산교육지원청 and any other code 한빛건설(주). The
// issue date is the 15th of the month of the given day, so a line of 3 March belongs to the
// statement issued on 15 March.
Record line(QDate day, int serial, int seri, const char *customer, const char *supplyClass, int quantity,
            int price, int amount, int vat)
{
    return {{"d31_date", day},
            {"d11_code", customer},
            {"d11_cname", QString(customer) == "200001" ? "경산교육지원청" : "한빛건설(주)"},
            {"d16_code", "0001"},
            {"d16_cname", "하양 창고"},
            {"d14_code", "0101"},
            {"d14_name", "25-21-150"},
            {"d31_mgcode", supplyClass},
            {"d31_qty", quantity},
            {"d31_pri", price},
            {"d31_amt", amount},
            {"d31_vat", vat},
            {"seri", seri},
            {"d52_si", serial},
            {"d52_yo", "청구"},
            {"baldate", QDate(day.year(), day.month(), 15)}};
}

// The period runs from the 1st to the 14th of the issue month. Customer 100001 gets site 0001; any
// other customer gets an empty site code, a statement over all its sites.
Record header(QDate issued, int serial, const char *customer, const char *name, const char *kind,
              int quantity, int amount, int vat, const char *issueKind)
{
    return {{"s_date", QDate(issued.year(), issued.month(), 1)},
            {"e_date", QDate(issued.year(), issued.month(), 14)},
            {"d31_wdate", issued},
            {"d11_code", customer},
            {"d11_cname", name},
            {"d16_code", QString(customer) == "100001" ? "0001" : ""},
            {"d52_si", serial},
            {"d52_yo", kind},
            {"qty1", quantity},
            {"amt1", amount},
            {"vat1", vat},
            {"d_gubun", issueKind}};
}

} // namespace

void furnishStatements(Office &office)
{
    office.store(customerTable, {{{"d11_code", "100001"}, {"d11_cname", "한빛건설(주)"}},
                                 {{"d11_code", "200001"}, {"d11_cname", "경산교육지원청"}}});
    office.store(specificationTable, {{{"d14_code", "0101"}, {"d14_name", "25-21-150"}},
                                      {{"d14_code", "0102"}, {"d14_name", "25-24-150"}},
                                      {{"d14_code", "1001"}, {"d14_name", "폐콘"}}});
    // Both are the 15th because line() sets that day as its issue date.
    const QDate march(2026, 3, 15);
    const QDate february(2026, 2, 15);
    // Serial 1 occurs in March and in February, so a serial identifies a statement only together
    // with its month.
    office.store(headerTable, {header(march, 1, "200001", "경산교육지원청", "청구", 12, 600000, 60000, "1"),
                               header(march, 2, "100001", "한빛건설(주)", "영수", 3, 180000, 18000, "4"),
                               header(february, 1, "100001", "한빛건설(주)", "청구", 1, 58000, 5800, "1")});
    office.store(lineTable, {line(QDate(2026, 3, 3), 1, 1, "200001", "2", 10, 55000, 500000, 50000),
                             line(QDate(2026, 3, 5), 1, 2, "200001", "2", 2, 55000, 100000, 10000),
                             line(QDate(2026, 3, 4), 2, 1, "100001", "1", 3, 60000, 180000, 18000),
                             line(QDate(2026, 2, 10), 1, 1, "100001", "1", 1, 58000, 58000, 5800)});
}

// The order of the selected columns is the order in the text: the first March statement reads
// "1|200001|청구|12|600000|60000|1".
QStringList statementsOf(Books &books, QDate month)
{
    return lines(statementsOfMonth(books, month)
                     .select({"d52_si", "d11_code", "d52_yo", "qty1", "amt1", "vat1", "d_gubun"}));
}

QStringList linesOfStatement(Books &books, QDate month, int serial)
{
    return lines(linesOf(books, {month, serial})
                     .select({"seri", "d11_code", "d31_qty", "d31_pri", "d31_amt", "d31_vat"}));
}

void settle()
{
    // A step may post another one while it runs; the further rounds give such follow-ups their
    // turn.
    for (int round = 0; round < 3; ++round)
        QApplication::processEvents();
}

void typeIn(Grid &grid, int row, int column, const QString &text)
{
    // The key helpers name no widget, so the grid takes the focus before anything is typed.
    grid.setFocus();
    grid.setCurrentIndex(grid.model()->index(row, column));
    // Typing an empty text would press no key and leave the old value, hence Delete.
    if (text.isEmpty())
        clerk::press(Qt::Key_Delete);
    else
        clerk::type(text);
    clerk::press(Qt::Key_Return);
    settle();
}

} // namespace jaje
