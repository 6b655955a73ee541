/*
 * Spreads slip lines over the calendar months. The lines are read once, and the main table, the
 * supplier panel and the month totals are all made from them, so they cover the same slips. Months
 * are told apart by number alone: a period from March of one year to March of the next adds both
 * Marches together.
 */
#include "reports/monthly_purchases.h"

#include "slips/slip_lines.h"

namespace jaje {
namespace {

constexpr char slipColumns[] =
    "K21_IO_TAG, K21_12CODE, K21_12COMP, K21_11CODE, K21_11INVE, K21_11SIZE, K21_UNIT, K21_PRI, K21_QTY, "
    "K21_AMT, K21_VAT";

QStringList keysOf(const Selection &selection)
{
    // Grouping goes by the name itself when names are chosen, so two suppliers with different
    // codes but the same name become one row.
    const QString supplier = selection.byName ? "K21_12COMP" : "K21_12CODE";
    const QString item = selection.byName ? "K21_11INVE" : "K21_11CODE";
    switch (selection.view) {
    case 2:
        return {supplier, item};
    case 3:
        return {item};
    case 4:
        return {item, supplier};
    default:
        return {supplier};
    }
}

Condition ofDirection(int direction)
{
    // The raw slip column is tested, because these lines have not been grouped and renamed. Codes
    // other than 1 and 2 count as others.
    const Expr value = numeric("K21_IO_TAG");
    if (direction == 1 || direction == 2)
        return value == direction;
    return value != 1 && value != 2;
}

Expr figureOf(Shown shown)
{
    return shown == Shown::Amounts ? valueWithVat() : col("K21_QTY");
}

} // namespace

Table monthlyLines(Books &books, const Selection &selection)
{
    return readSlipLines(books, selection.period,
                         codeWithin("K21_12CODE", selection.codes) && 매입매출(selection.kind), slipColumns);
}

Table monthlyPurchases(const Table &lines, const Selection &selection)
{
    Outputs outputs{{"전표일자", "K21_DATE"},   {"거래코드", "K21_IO_TAG"}, {"거래처코드", "K21_12CODE"},
                    {"거래처명", "K21_12COMP"}, {"품목코드", "K21_11CODE"}, {"품목명", "K21_11INVE"},
                    sum("수량", "K21_QTY"),     {"규격", "K21_11SIZE"},     sum("금액", "K21_AMT"),
                    sum("부가세", "K21_VAT"),   {"단가", "K21_PRI"},        {"단위", "K21_UNIT"}};
    // A line dated in May adds to 금액5 and 수량5 and to no other month. 금액1 to 금액12 include the VAT,
    // while 금액 and 부가세 keep the two apart.
    const Expr month = monthNumber("K21_DATE");
    for (int m = 1; m <= 12; ++m)
        outputs.push_back(sum(QString("금액%1").arg(m), when(month == m, valueWithVat())));
    for (int m = 1; m <= 12; ++m)
        outputs.push_back(sum(QString("수량%1").arg(m), when(month == m, col("K21_QTY"))));
    outputs.emplace_back("회사구분");
    return lines.groupBy(keysOf(selection), outputs);
}

PanelFigures monthlyPanel(const Table &lines, const QString &supplierCode, const QString &name, Shown shown)
{
    PanelFigures figures{.name = name};
    // Both codes are trimmed, so padding in the slips or in the grid's text does not hide a
    // supplier's lines.
    const Table own = lines.where(trimmed("K21_12CODE") == supplierCode.trimmed());
    const auto lineOf = [shown](const Table &rows) -> PanelLine {
        // Amount and VAT stay unset for quantities, which leaves their boxes empty instead of
        // showing 0.
        if (shown == Shown::Quantities)
            return {.total = rows.total("K21_QTY")};
        const Decimal amount = rows.total("K21_AMT");
        const Decimal vat = rows.total("K21_VAT");
        return {amount, vat, amount + vat};
    };
    for (int direction = 1; direction <= 3; ++direction) {
        // Direction 1 fills place 0 for the supplier and place 3 for all lines, direction 3 places
        // 2 and 5.
        figures.lines.at(direction - 1) = lineOf(own.where(ofDirection(direction)));
        figures.lines.at(direction + 2) = lineOf(lines.where(ofDirection(direction)));
    }
    return figures;
}

std::array<std::array<Decimal, 12>, 3> monthTotals(const Table &lines, Shown shown)
{
    std::array<std::array<Decimal, 12>, 3> totals{};
    const Expr month = monthNumber("K21_DATE");
    for (int direction = 1; direction <= 3; ++direction) {
        const Table own = lines.where(ofDirection(direction));
        // Directions and months count from 1 but the arrays from 0: consumptions in May stand at
        // [1][4].
        for (int m = 1; m <= 12; ++m)
            totals.at(direction - 1).at(m - 1) = own.total(when(month == m, figureOf(shown)));
    }
    return totals;
}

} // namespace jaje
