#include "reports/unpaid_amounts.h"

#include "slips/slip_lines.h"
#include "workstation/company_scope.h"
#include "workstation/data_access.h"

namespace jaje {
namespace {

constexpr int pairsAsked = 200;
const std::vector<Field> labels{
    {"K21_12COMP"}, {"K21_11INVE"}, {"K21_UNIT"}, {"K21_PRI", Kind::Number}, {"K21_J_DATE", Kind::Date}};

// The names, unit, price and payment date of the given slips.
Table slipLabels(Workstation &ws, const Table &slips)
{
    QString columns = "K21_DATE, K21_SLIPNO";
    for (const Field &label : labels)
        columns += ", " + label.name;
    Table found;
    for (int first = 0; first < slips.rowCount(); first += pairsAsked) {
        std::vector<Sql> pairs;
        for (int row = first; row < std::min(first + pairsAsked, slips.rowCount()); ++row)
            pairs.push_back("(" +
                            (onDay("K21_DATE", slips[row]["day"].date()) &&
                             Sql("K21_SLIPNO = ?", {slips[row]["lastSlip"]})) +
                            ")");
        Table some = readRows(ws, "JEGO210", 법인구분_swhere(ws) && ("(" + Sql::joined(pairs, " OR ") + ")"),
                              Sql(columns));
        if (found.fields().empty())
            found = some;
        else
            found.appendRows(some);
    }
    return found;
}

Expr slipKey(const QString &day, const QString &slip)
{
    return computed(Kind::Text, [day, slip](const TableRow &row) {
        return Value(row[day].text() + "|" + row[slip].text());
    });
}

// One row per supplier, item and day, summed by the server: ten years of lines never come back one by one.
// A day's labels are those of its last slip: the server's highest where the day has one slip, else looked up.
Table daysOf(Workstation &ws, const Sql &purchases)
{
    Select sums = Select("JEGO210")
                      .column({"supplier"}, "COALESCE(K21_12CODE, '')")
                      .column({"item"}, "COALESCE(K21_11CODE, '')")
                      .column({"day", Kind::Date}, "K21_DATE")
                      .column({"lastSlip", Kind::Number}, "MAX(K21_SLIPNO)");
    for (const Field &label : labels)
        sums.column(label, Sql("MAX(" + label.name + ")"));
    sums.column({"lines", Kind::Number}, "COUNT(*)")
        .sum("quantity", "K21_QTY", 3)
        .sum("amount", "K21_AMT", 4)
        .sum("vat", "K21_VAT", 4)
        .sum("paid", "CASE WHEN K21_J_AMT > 0 THEN K21_J_AMT ELSE 0 END", 4)
        .where(purchases)
        .groupBy("COALESCE(K21_12CODE, ''), COALESCE(K21_11CODE, ''), K21_DATE");
    Table days = ws.nhnd().read(sums);
    const Table varying = days.where(col("lines") > 1);
    if (!varying.isEmpty()) {
        const Table last = slipLabels(ws, varying);
        const Table keyed = last.with({{"key", slipKey("K21_DATE", "K21_SLIPNO")}});
        Outputs lastLabels;
        for (const Field &label : labels)
            lastLabels.emplace_back(
                label.name, lookedUp(slipKey("day", "lastSlip"), keyed, "key", label.name, col(label.name)));
        days = days.with(lastLabels);
    }
    return days.select({{"일자1", "day"},
                        {"거래코드1", "supplier"},
                        {"거래명1", "K21_12COMP"},
                        {"품목코드1", "item"},
                        {"품목명1", "K21_11INVE"},
                        {"단위1", "K21_UNIT"},
                        {"단가1", "K21_PRI"},
                        {"수량계", "quantity"},
                        {"금액계", "amount"},
                        {"부가세계", "vat"},
                        {"합계금액", col("amount") + col("vat")},
                        {"지급일", "K21_J_DATE"},
                        {"지급합계", "paid"},
                        {"전년이월", Expr(Decimal(0))},
                        {"미지급액", Expr(Decimal(0))},
                        {"비고1", "K21_11INVE"},
                        {"회사구분", Expr(ws.comp1)}});
}

// Each supplier code with the name on its latest slip.
Table latestNames(const Table &rows)
{
    const Expr::Reader code = col("거래코드1").over(rows);
    const Expr::Reader day = col("일자1").over(rows);
    QHash<QString, int> latest;
    for (int row = 0; row < rows.rowCount(); ++row) {
        const auto found = latest.constFind(code.at(row).text());
        if (found == latest.cend() || day.at(*found).compare(day.at(row)) <= 0)
            latest.insert(code.at(row).text(), row);
    }
    Table names({{"코드"}, {"이름"}});
    for (const int row : std::as_const(latest))
        names.append({{"코드", code.at(row)}, {"이름", rows[row]["거래명1"]}});
    return names;
}

// The running balance restarts with each supplier.
Table withBalances(Table rows)
{
    const Expr::Reader code = col("거래코드1").over(rows);
    const Expr::Reader change = (col("합계금액") + col("전년이월") - col("지급합계")).over(rows);
    const int balance = rows.indexOf("미지급액");
    Decimal running;
    for (int row = 0; row < rows.rowCount(); ++row) {
        if (row == 0 || code.at(row) != code.at(row - 1))
            running = 0;
        running += change.at(row).number();
        rows.set(row, balance, running);
    }
    return rows;
}

} // namespace

Table unpaidAmounts(Workstation &ws, const Selection &selection)
{
    const Period period = selection.period;
    // The earlier lines run from the first-use date through the day before the start, even past the end.
    const Period span{std::min(ws.ssday, period.first), std::max(period.last, period.first.addDays(-1))};
    const Sql purchases = 법인구분_swhere(ws) && during("K21_DATE", span) &&
                          codeWithin("K21_12CODE", selection.codes) && 매입매출("01");
    Table rows = daysOf(ws, purchases);

    const Table suppliers =
        readRows(ws, "jego120", codeWithin("k2_code", selection.codes), "k2_code, k2_company, K2_MISU00")
            .select({{"코드", trimmed("k2_code")}, {"이름", "k2_company"}, "K2_MISU00"});
    rows.appendRows(suppliers.where(notBlank("K2_MISU00"))
                        .select({{"일자1", Expr(ws.ssday)},
                                 {"거래코드1", "코드"},
                                 {"거래명1", "이름"},
                                 {"전년이월", "K2_MISU00"},
                                 {"회사구분", Expr(ws.comp2)}}));
    const Expr name = lookedUp("거래코드1", suppliers, "코드", "이름",
                               lookedUp("거래코드1", latestNames(rows), "코드", "이름"));
    Outputs columns;
    for (const Field &field : rows.fields())
        columns.emplace_back(field.name);
    return withBalances(
        rows.with({{"정렬", name}}).orderBy({"정렬", "거래코드1", "일자1", "품목코드1"}).select(columns));
}

} // namespace jaje
