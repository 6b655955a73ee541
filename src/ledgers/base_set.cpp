#include "ledgers/base_set.h"

#include "frame/items.h"
#include "slips/slip_lines.h"
#include "workstation/company_scope.h"
#include "workstation/data_access.h"

namespace jaje {
namespace {

constexpr char labels[] = "K21_11CODE, K21_IO_TAG, K21_11INVE, K21_11SIZE, K21_UNIT, K21_PRI, K21_12COMP";

Sql isNoVatLine()
{
    return {"K21_11INVE IS NULL OR RTRIM(K21_11INVE) <> ?", {vatItem}};
}

Outputs lineColumns(const CompanyScope &scope)
{
    return {{"일자", "K21_DATE"},
            {"순번", "K21_SLIPNO"},
            {"코드", "K21_11CODE"},
            {"자재명", "K21_11INVE"},
            {"규격", "K21_11SIZE"},
            {"단위", "K21_UNIT"},
            {"단가", "K21_PRI"},
            "K21_IO_TAG",
            "K21_12COMP",
            {"회사구분", Expr(scope.comp1)},
            sum("입고량", ofReceipts("K21_QTY")),
            sum("출고량", ofIssues("K21_QTY")),
            sum("입고액", ofReceipts(valueWithVat())),
            sum("출고액", ofIssues(valueWithVat()))};
}

// Within the start year nothing after the end date counts, even where that lies before the start date.
Period openingSpan(QDate firstUse, Period period)
{
    const QDate lastNewYearsEve(period.first.year() - 1, 12, 31);
    return {firstUse, std::min(period.first.addDays(-1), std::max(period.last, lastNewYearsEve))};
}

} // namespace

Table itemLines(Books &books, Period period, const CodeRange &codes, const Sql &direction)
{
    return readSlipLines(books, period, codeWithin("K21_11CODE", codes) && direction && isNoVatLine(),
                         labels + QString(", K21_QTY, K21_AMT, K21_VAT"))
        .select(lineColumns(books));
}

Table openingMovements(Books &books, const Selection &selection, QDate firstUse)
{
    const Sql counts = 법인구분_swhere(books) && isNoVatLine();
    const Select sums = Select("JEGO210")
                            .column({"item"}, "K21_11CODE")
                            .column({"direction"}, "K21_IO_TAG")
                            .column({"latest", Kind::Date}, "MAX(K21_DATE)")
                            .sum("quantity", "K21_QTY", 3)
                            .sum("amount", "K21_AMT", 4)
                            .sum("vat", "K21_VAT", 6)
                            .where(counts && during("K21_DATE", openingSpan(firstUse, selection.period)) &&
                                   between("K21_11CODE", selection.codes.first, selection.codes.last))
                            .groupBy("K21_11CODE, K21_IO_TAG");

    // Each sum comes back beside the lines of its latest day, which name and price the item.
    const Select withLatestLines =
        Select("JEGO210")
            .joining(sums, "K21_11CODE = item AND K21_IO_TAG = direction AND K21_DATE = latest")
            .columns("K21_DATE, K21_SLIPNO, " + QString(labels))
            .where(counts);
    const Table lines = books.nhnd().read(withLatestLines).orderBy({"K21_DATE", "K21_SLIPNO"});
    Outputs latestLine{{"K21_QTY", "quantity"}, {"K21_AMT", "amount"}, {"K21_VAT", "vat"}};
    for (const Field &field : lines.fields())
        latestLine.emplace_back(field.name);
    return lines.groupBy({"K21_11CODE", "K21_IO_TAG"}, latestLine)
        .orderBy({"K21_DATE", "K21_SLIPNO"})
        .groupBy({"K21_11CODE"}, lineColumns(books));
}

Table initialStock(Books &books, const CodeRange &codes)
{
    return readRows(books, "jego110", 법인구분_swhere(books),
                    "k1_code1, k1_code2, k1_code3, k1_inven, k1_size, k1_unit, k1_pri, k1_qty00")
        .where(itemCode() >= codes.first && itemCode() <= codes.last && trimmed("k1_inven") != vatItem)
        .select({{"코드", itemCode()},
                 {"자재명", "k1_inven"},
                 {"규격", "k1_size"},
                 {"단위", "k1_unit"},
                 {"단가", "k1_pri"},
                 {"초기수량", "k1_qty00"},
                 {"초기금액", rounded(col("k1_qty00") * col("k1_pri"))}})
        .orderBy({"코드"});
}

Table withRunningStock(Table rows, const QString &codeColumn, const Table &initial)
{
    for (const QString measure : {"량", "액"}) {
        const int carried = rows.indexOf("전월이월" + measure);
        const Expr own = col("전월이월" + measure);
        const Expr initialFigure =
            lookedUp(codeColumn, initial, "코드", measure == "량" ? "초기수량" : "초기금액");
        const Expr::Reader opening = (own + initialFigure).over(rows);
        const Expr::Reader closing = (own + col("당일입고" + measure) - col("당일출고" + measure)).over(rows);
        const Expr::Reader code = col(codeColumn).over(rows);
        for (int row = 0; row < rows.rowCount(); ++row) {
            const bool continues = row > 0 && code.at(row) == code.at(row - 1);
            rows.set(row, carried, continues ? closing.at(row - 1) : opening.at(row));
        }
    }
    return rows;
}

Table inNameOrder(const Table &rows, const QString &codeColumn, const QString &nameColumn)
{
    const Table latestNames = rows.groupBy({codeColumn}, {codeColumn, nameColumn});
    return rows.orderByValue(lookedUp(codeColumn, latestNames, codeColumn, nameColumn));
}

} // namespace jaje
