#include "reports/unpaid_amounts.h"

#include "slips/slip_lines.h"
#include "workstation/company_scope.h"
#include "workstation/data_access.h"
#include "workstation/reading_beside.h"

#include <QHash>

#include <deque>
#include <utility>

namespace jaje {
namespace {

const std::vector<Field> labels{
    {"K21_12COMP"}, {"K21_11INVE"}, {"K21_UNIT"}, {"K21_PRI", Kind::Number}, {"K21_J_DATE", Kind::Date}};

// The groups of supplier, item and day; of each that has more than one line, the slip whose labels it takes:
// its last paid slip, else its last, so that the payment date shown is one of a payment. Paid slips rank
// above the others in the one MAX, whose row also gives SQLite's plain columns.
Select groups(const Sql &purchases)
{
    return Select("JEGO210")
        .column({"supplier"}, "COALESCE(K21_12CODE, '')")
        .column({"item"}, "COALESCE(K21_11CODE, '')")
        .column({"day", Kind::Date}, "K21_DATE")
        .column({"lastSlip", Kind::Number},
                "CASE WHEN COUNT(*) > 1 THEN MAX(CASE WHEN K21_J_AMT > 0 THEN K21_SLIPNO + 1000000000 "
                "ELSE K21_SLIPNO END) % 1000000000 END")
        .where(purchases)
        .groupBy("COALESCE(K21_12CODE, ''), COALESCE(K21_11CODE, ''), K21_DATE");
}

// The names, unit, price and payment date of that slip of each group that has more than one line, in one
// statement: the server finds those slips by their key.
Table lastSlipLabels(Books &books, const Sql &purchases)
{
    QString columns = "K21_DATE, K21_SLIPNO";
    for (const Field &label : labels)
        columns += ", " + label.name;
    return books.nhnd().read(Select("JEGO210")
                                 .joining(groups(purchases), "K21_DATE = day AND K21_SLIPNO = lastSlip")
                                 .columns(columns)
                                 .where(법인구분_swhere(books)));
}

using SlipKey = std::pair<qint64, qint64>;

SlipKey slipKey(const Value &day, const Value &slip)
{
    return {day.date().toJulianDay(), slip.number().toInteger()};
}

// Gives each group of several lines the labels of that slip, in place: ten years of groups stay one table.
void takeLastSlipLabels(Books &books, const Sql &purchases, Table &days)
{
    const Table last = lastSlipLabels(books, purchases);
    const int lastDay = last.indexOf("K21_DATE");
    const int lastSlip = last.indexOf("K21_SLIPNO");
    QHash<SlipKey, int> rowOf;
    for (int row = last.rowCount() - 1; row >= 0; --row) // the first of equal keys counts
        rowOf.insert(slipKey(last.at(row, lastDay), last.at(row, lastSlip)), row);
    std::vector<std::pair<int, int>> columns; // in days, in last
    for (const Field &label : labels)
        columns.emplace_back(days.indexOf(label.name), last.indexOf(label.name));
    const int day = days.indexOf("day");
    const int slip = days.indexOf("lastSlip");
    for (int row = 0; row < days.rowCount(); ++row) {
        const Value slipNumber = days.at(row, slip);
        if (slipNumber.isNothing())
            continue;
        const auto found = rowOf.constFind(slipKey(days.at(row, day), slipNumber));
        if (found == rowOf.cend())
            continue;
        for (const auto &[to, from] : columns)
            days.set(row, to, last.at(*found, from));
    }
}

// One row per supplier, item and day, summed by the server: ten years of lines never come back one by one.
// A day's labels are those of its last paid slip, else its last: the engine's own where it can say so, else
// looked up.
Table daysOf(Books &books, const Sql &purchases)
{
    const bool fromLastSlip = books.nhnd().dialect().takesColumnsFromTheMaxRow();
    Select sums = groups(purchases);
    for (const Field &label : labels)
        sums.column(label, Sql(fromLastSlip ? label.name : "MAX(" + label.name + ")"));
    sums.sum("quantity", "K21_QTY", 3)
        .sum("amount", "K21_AMT", 4)
        .sum("vat", "K21_VAT", 4)
        .sum("paid", "CASE WHEN K21_J_AMT > 0 THEN K21_J_AMT ELSE 0 END", 4);
    Table days = books.nhnd().read(sums);
    if (!fromLastSlip && days.find(!holds("lastSlip", &Value::isNothing)))
        takeLastSlipLabels(books, purchases, days);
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
                        {"회사구분", Expr(books.comp1)}});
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

// The span a year at a time, the last year reaching to its end however far: the PostgreSQL driver holds a
// whole result in memory before it gives the first row, and no day's group spans two years.
std::vector<Period> yearsOf(const Period &span, QDate today)
{
    std::vector<Period> years{span};
    if (!span.first.isValid())
        return years;
    while (years.back().first.year() < std::min(years.back().last.year(), today.year())) {
        const QDate newYear(years.back().first.year() + 1, 1, 1);
        const Period rest{newYear, years.back().last};
        years.back().last = newYear.addDays(-1);
        years.push_back(rest);
    }
    return years;
}

} // namespace

Period unpaidSpan(const Period &period, QDate firstUse)
{
    return {std::min(firstUse, period.first), std::max(period.last, period.first.addDays(-1))};
}

Table unpaidAmounts(Books &books, const Selection &selection, QDate firstUse, QDate today)
{
    const Sql purchases =
        법인구분_swhere(books) && codeWithin("K21_12CODE", selection.codes) && 매입매출("01");
    // A few quarters are read at once, each on a reader beside these books. The PostgreSQL driver holds each
    // whole result in memory before it gives the first row: more, or longer, parts would hold more of them.
    constexpr size_t partsAtOnce = 3;
    std::optional<Table> rows;
    std::deque<ReadingBeside<Table>> reading;
    const auto takeOldest = [&] {
        Table part = reading.front().take();
        reading.pop_front();
        if (rows)
            rows->appendRows(part);
        else
            rows = std::move(part);
    };
    for (const Period &year : yearsOf(unpaidSpan(selection.period, firstUse), today)) {
        for (const Period &part : inParts(year, 4, 80)) {
            if (reading.size() == partsAtOnce)
                takeOldest();
            reading.emplace_back(
                books, [=](Books &own) { return daysOf(own, purchases && during("K21_DATE", part)); });
        }
    }
    const Table suppliers =
        readRows(books, "jego120", codeWithin("k2_code", selection.codes), "k2_code, k2_company, K2_MISU00")
            .select({{"코드", trimmed("k2_code")}, {"이름", "k2_company"}, "K2_MISU00"});
    while (!reading.empty())
        takeOldest();
    return payablesLedger(std::move(*rows), suppliers, firstUse, books, {});
}

Table payablesLedger(Table days, const Table &suppliers, QDate firstUse, const CompanyScope &scope,
                     LedgerLayout layout)
{
    // The days' columns are let go as the rows take them, so that the ordering below can free each column
    // as it goes: ten years of lines would otherwise be held twice.
    Table rows = std::exchange(days, {}).select({"일자1",
                                                 "거래코드1",
                                                 "거래명1",
                                                 "품목코드1",
                                                 "품목명1",
                                                 "단위1",
                                                 "단가1",
                                                 "수량계",
                                                 "금액계",
                                                 "부가세계",
                                                 "합계금액",
                                                 "지급일",
                                                 "지급합계",
                                                 "전년이월",
                                                 {"미지급액", Expr(Decimal(0))},
                                                 "회사구분"});
    rows.appendRows(suppliers.where(notBlank("K2_MISU00"))
                        .select({{"일자1", Expr(firstUse)},
                                 {"거래코드1", "코드"},
                                 {"거래명1", "이름"},
                                 {"전년이월", "K2_MISU00"},
                                 {"회사구분", Expr(scope.comp2)}}));
    const Expr name = lookedUp("거래코드1", suppliers, "코드", "이름",
                               lookedUp("거래코드1", latestNames(rows), "코드", "이름"));
    Outputs shown; // 비고1 repeats the item's name: one column twice, taken only once no row is added
    for (const Field &field : rows.fields()) {
        if (field.name == "회사구분")
            shown.emplace_back("비고1", "품목명1");
        shown.emplace_back(field.name);
    }
    const QStringList order{"정렬", "거래코드1", "일자1", "품목코드1"};
    rows = rows.with({{"정렬", layout.byCode ? Expr(QString()) : name}});
    rows = std::move(rows).orderBy(order);
    if (!layout.perDay) {
        Outputs folded;
        for (const Field &field : rows.fields()) {
            const bool summed = field.kind == Kind::Number && field.name != "단가1";
            folded.emplace_back(field.name, field.name, summed ? Output::Fold::Sum : Output::Fold::Last);
        }
        rows = rows.groupBy({"정렬", "거래코드1", "회사구분"}, folded).orderBy(order);
    }
    return withBalances(rows.select(shown));
}

} // namespace jaje
