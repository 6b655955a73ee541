#include "ledgers/base_set.h"

#include "frame/items.h"
#include "platform/sql/dialect.h"
#include "slips/slip_lines.h"
#include "workstation/company_scope.h"
#include "workstation/data_access.h"
#include "workstation/reading_beside.h"

namespace jaje {
namespace {

constexpr char labels[] = "K21_11CODE, K21_IO_TAG, K21_11INVE, K21_11SIZE, K21_UNIT, K21_PRI, K21_12COMP";

// Texts are stored without trailing blanks, and the servers' CHAR columns compare without them: a test
// without RTRIM costs far less on each of a million lines.
Sql isNoVatLine()
{
    return Sql([](const Dialect &dialect) { return dialect.differsFrom("K21_11INVE"); }, {vatItem});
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

// Each item's exact sums by direction over the lines that meet the condition: the quantity, and the value
// with VAT, which is all that the ledgers show of it.
Select sumsByItem(const Sql &lines, const Sql &condition, Declared declared)
{
    return Select::from(lines)
        .column({"item"}, "K21_11CODE")
        .column({"direction"}, "K21_IO_TAG")
        .sum("quantity", "K21_QTY", 3, declared)
        .sum("value", "K21_AMT + K21_VAT", 6, declared)
        .where(condition)
        .groupBy("K21_11CODE, K21_IO_TAG");
}

// Whether a slip's item code lies outside the range. Where none does, as for the whole range, a test of the
// range on each of a million lines would leave out nothing. Each part is a probe of the index.
bool leavesOutAnItem(Books &books, const CodeRange &codes)
{
    const auto any = [](const QString &condition) {
        return "EXISTS (SELECT 1 FROM JEGO210 WHERE K21_11CODE " + condition + ")";
    };
    const Table found = books.nhnd().read(Sql("SELECT CASE WHEN " + any("< ?") + " OR " + any("> ?") +
                                                  " OR " + any("IS NULL") + " THEN 1 ELSE 0 END",
                                              {codes.first, codes.last}),
                                          {{"outside", Kind::Number}});
    return found[0]["outside"].integer() != 0;
}

// Each item's sums over the span, and the condition that finds the lines of its latest day there.
struct SpanSums {
    Select sums;
    Sql latestDay;
};

// One scan that tests each line's date.
SpanSums testingEachDate(const Sql &counts, const Sql &codes, Period span, Declared declared)
{
    return {sumsByItem("JEGO210", counts && codes && during("K21_DATE", span), declared)
                .column({"latest", Kind::Date}, "MAX(K21_DATE)"),
            "K21_DATE = latest"};
}

// The counted lines outside the span, each once: those without a date, before it and after it. Each part is
// one range of dates, which the engine finds by the key.
Sql linesOutside(const Sql &counts, Period span)
{
    const auto part = [&](const Sql &dates) {
        return Select("JEGO210")
            .columns("K21_11CODE, K21_IO_TAG, K21_QTY, K21_AMT, K21_VAT")
            .where(counts && dates);
    };
    const QDate after = std::max(span.last.addDays(1), span.first);
    return Sql::joined({part("K21_DATE IS NULL").statement(),
                        part(before("K21_DATE", span.first)).statement(),
                        part(Sql("K21_DATE >= ?", {after})).statement()},
                       " UNION ALL ");
}

// The sums of all time less those outside the span; each item's latest day is looked up in the index.
SpanSums allTimeLessOutside(const Sql &counts, const Sql &codes, Period span, Declared declared)
{
    const Select everything = sumsByItem("JEGO210", counts && codes, declared);
    const Select outside = sumsByItem("(" + linesOutside(counts, span) + ") outside_lines", {}, declared);
    const auto less = [](const QString &figure) {
        return Sql("everything." + figure + " - COALESCE(outside." + figure + ", 0)");
    };
    const Select latestDay = Select("JEGO210")
                                 .column({"latest", Kind::Date}, "MAX(K21_DATE)")
                                 .where(Sql("K21_11CODE = joined.item AND K21_IO_TAG = joined.direction") &&
                                        counts && during("K21_DATE", span));
    return {Select::from(
                "(" + everything.namedStatement() + ") everything LEFT JOIN (" + outside.namedStatement() +
                ") outside ON outside.item = everything.item AND outside.direction = everything.direction")
                .column({"item"}, "everything.item")
                .column({"direction"}, "everything.direction")
                .ofSums("quantity", less("quantity"), 3)
                .ofSums("value", less("value"), 6),
            "K21_DATE = (" + latestDay.statement() + ")"};
}

// Each item's sums over the span beside the lines of its latest day there, which name and price the item;
// an item without a line in the span has no such day and no row. The span is most of the books. An engine
// that scans in parallel tests each line's date at little cost; SQLite, in one thread, takes far less for
// the sums of all time over the covering index, less those of the few lines outside the span.
Table sumsWithLatestLines(Books &books, const Sql &counts, Period span, Declared declared)
{
    const SpanSums opening = books.nhnd().dialect().scansInParallel()
                                 ? testingEachDate(counts, {}, span, declared)
                                 : allTimeLessOutside(counts, {}, span, declared);
    return books.nhnd().read(
        Select("JEGO210")
            .joining(opening.sums, "K21_11CODE = item AND K21_IO_TAG = direction AND " + opening.latestDay,
                     {"item", "direction", "latest"})
            .columns("K21_DATE, K21_SLIPNO, " + QString(labels))
            .where(counts));
}

// The code of the master's middle item in the range, which parts it into halves; none for a range of
// fewer than two.
QString middleItem(Books &books, const CodeRange &codes)
{
    const Table items = readRows(books, "jego110", 법인구분_swhere(books), "k1_code1, k1_code2, k1_code3")
                            .select({{"코드", itemCode()}})
                            .where(col("코드") >= Expr(codes.first) && col("코드") <= Expr(codes.last))
                            .orderBy({"코드"});
    return items.rowCount() < 2 ? QString() : items[items.rowCount() / 2]["코드"].text();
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
    const Sql codes = leavesOutAnItem(books, selection.codes)
                          ? between("K21_11CODE", selection.codes.first, selection.codes.last)
                          : Sql();
    const Period span = openingSpan(firstUse, selection.period);
    // The firm's older books may hold the figures as floating point, whose sums need a conversion of each.
    const Declared declared = books.nhnd().declared("JEGO210", {"K21_QTY", "K21_AMT", "K21_VAT"});
    // An engine that scans in parallel sums each half of the items on a connection of its own, each with its
    // own workers; SQLite reads the covering index once.
    Table lines;
    const QString middle = books.nhnd().dialect().scansInParallel() ? middleItem(books, selection.codes) : "";
    if (middle.isEmpty()) {
        lines = sumsWithLatestLines(books, counts && codes, span, declared);
    } else {
        ReadingBeside<Table> upper(books, [=](Books &own) {
            return sumsWithLatestLines(own, counts && codes && Sql("K21_11CODE >= ?", {middle}), span,
                                       declared);
        });
        lines =
            sumsWithLatestLines(books, counts && codes && Sql("K21_11CODE < ?", {middle}), span, declared);
        lines.appendRows(upper.take());
    }
    lines = std::move(lines).orderBy({"K21_DATE", "K21_SLIPNO"});
    Outputs latestLine{{"K21_QTY", "quantity"}, {"K21_AMT", "value"}, {"K21_VAT", Expr(0)}};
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

ReadingBeside<MasterAndLines> masterAndLinesBeside(Books &books, Period span, const CodeRange &codes,
                                                   const Sql &direction)
{
    return {books, [=](Books &own) {
                return MasterAndLines{initialStock(own, codes), itemLines(own, span, codes, direction)};
            }};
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
