/*
 * Turns the lines of the production log into the two pages of the cost screen; the page functions
 * work on tables handed to them and read no files. Both pages begin alike: the log is cut to the
 * period, grouped, its materials summed and, for amounts, priced. One page then totals by
 * material, the other spreads the groups over twelve months. The names in costMaterials lead from
 * a log column through its price to the result column. Totals are taken before the total and share
 * rows are appended, or those would count themselves.
 */
#include "analysis/production_cost.h"

#include "platform/values/text.h"
#include "workstation/local_tables.h"

namespace jaje {

const std::array<CostMaterial, costMaterialCount> costMaterials{{
    {"시멘트1<원/Kg>", "c1g", "CJ", "C1", true},
    {"시멘트2<원/Kg>", "c2g", "CS", "C2", true},
    {"시멘트3<원/Kg>", "c3g", "CC2", "C3", true},
    {"모래1<원/㎥>", "s1g", "MJ", "S1"},
    {"모  래2<원/㎥>", "s2g", "MS", "S2"},
    {"골 재1<원/㎥>", "g1g", "OJ", "G25"},
    {"골 재2<원/㎥>", "g2g", "SJ", "G40"},
    {"골 재3<원/㎥>", "g3g", "M19", "G19"},
    {"골 재4<원/㎥>", "g4g", "M13", "G13"},
    {"혼화제1<원/Kg>", "ag", "AJ", "A1", true},
    {"혼화제2<원/Kg>", "ag1", "BJ", "A2", true},
    {"혼화제3<원/Kg>", "ag2", "CA3", "A3", true},
    {"혼화제4<원/Kg>", "ag3", "CA4", "A4", true},
}};

namespace {

constexpr char totalRow[] = "합계";
constexpr char shareRow[] = "대비%";

// A blank date comes before every other, as the older tables compare them.
bool before(QDate a, QDate b)
{
    return b.isValid() && (!a.isValid() || a < b);
}

// Both ends count as inside. A blank first date sets no lower bound and lets undated lines in;
// with a first date given they fall out. A blank last date shuts out every dated line, since each
// comes after it.
Table inPeriod(const Table &log, Period period)
{
    return log.where(holds("TDATE", [period](const Value &value) {
        const QDate day = value.date();
        return !before(day, period.first) && !before(period.last, day);
    }));
}

// The percentage in the text "999.99", or blank where the whole is zero.
QString shareText(Decimal part, Decimal whole)
{
    // The part is multiplied before the division, which keeps four decimals, while the text shows
    // two: 1 of 3 gives 33.3333 and then 33.33.
    return whole.isZero() ? QString() : numberText((part * 100).dividedBy(whole, 4), 6, 2);
}

// The percentage, or no figure at all where the whole is zero.
Value share(Decimal part, Decimal whole)
{
    return whole.isZero() ? Value() : Value((part * 100).dividedBy(whole, 4));
}

// A row for each group: its date and mix type from its last line, its volume, and each material's summed
// quantity, in kilograms where it is weighed, or its amount rounded to whole won.
Table grouped(const Table &lines, const QStringList &keys, CostSetting setting, const Record &prices)
{
    Outputs outputs{last("일자", "TDATE"), last("규격", "TYPE"), sum("루베", "M3")};
    // Tonnes become kilograms before pricing: 0.35 in the log gives 350, and at a price of 82 an
    // amount of 28,700.
    for (const CostMaterial &material : costMaterials)
        outputs.push_back(sum(material.column, material.isWeighed ? col(material.used) * Expr(Decimal(1000))
                                                                  : col(material.used)));
    Table groups = lines.groupBy(keys, outputs);
    if (setting == CostSetting::Quantities)
        return groups;
    // The amounts take over the column names of the quantities, so later steps read the same
    // columns under both settings. The summed quantity is priced and rounded, not each line.
    Outputs amounts;
    for (const CostMaterial &material : costMaterials)
        amounts.emplace_back(material.column,
                             rounded(col(material.column) * Expr(prices[material.price].number())));
    return groups.with(amounts);
}

// Meant for rows of amounts: as quantities, the columns would add kilograms to cubic metres.
Decimal amountOf(const TableRow &row)
{
    Decimal total;
    for (const CostMaterial &material : costMaterials)
        total += row[material.column].number();
    return total;
}

QStringList keysOf(CostView view)
{
    switch (view) {
    case CostView::MixType:
        return {"TYPE"};
    case CostView::Day:
        return {"TDATE"};
    case CostView::DayAndMixType:
        return {"TDATE", "TYPE"};
    }
    return {};
}

} // namespace

Table productionLog(Books &books)
{
    return localTable(books, local::sengsan).read();
}

Period productionSpan(const Table &log)
{
    // The first line sets both ends, even if its date is blank. A blank then stays the earliest:
    // after an undated line, one of 3 May leaves first blank and moves last to 3 May. An empty log
    // gives back the Period as constructed.
    Period span;
    bool isFirst = true;
    for (const TableRow &line : log) {
        const QDate day = line["TDATE"].date();
        if (isFirst || before(day, span.first))
            span.first = day;
        if (isFirst || before(span.last, day))
            span.last = day;
        isFirst = false;
    }
    return span;
}

Record unitPrices(Books &books)
{
    const Table rows = localTable(books, local::원가).read();
    Record prices;
    for (const CostMaterial &material : costMaterials)
        prices.set(material.price, rows.isEmpty() ? Value(0) : rows[0][material.price]);
    return prices;
}

void storeUnitPrice(Books &books, const QString &price, Decimal value)
{
    // The row is looked for inside the change, so the choice between append and update rests on
    // the table being written. The update goes to the first row, the one that unitPrices reads.
    localTable(books, local::원가).change([&](DbaseTable &table) {
        const Table rows = table.rows();
        if (rows.isEmpty())
            table.append({{price, value}});
        else
            table.update(rows[0][DbaseTable::recordNumber].integer(), {{price, value}});
    });
}

Table materialUse(const Table &log, Period period, CostView view, CostSetting setting, const Record &prices)
{
    const bool isAmounts = setting == CostSetting::Amounts;
    Table result = grouped(inPeriod(log, period), keysOf(view), setting, prices).orderBy({"일자"});
    result = result.with({{"대비", Expr(QString())}});

    // The volume of the appended rows is left empty where the Part says so, not shown as 0.
    Record totals{{"규격", totalRow}, {"루베", Value()}};
    Decimal grand;
    for (const CostMaterial &material : costMaterials) {
        const Decimal total = result.total(material.column);
        totals.set(material.column, total);
        grand += total;
    }
    const Decimal volume = result.total("루베");
    // A row's share is its part of the whole cost, or of the whole volume for quantities: 250,000
    // of 1,000,000 gives 25.00, and so does 30 of 120.
    for (int row = 0; row < result.rowCount(); ++row) {
        const TableRow line = result[row];
        result.set(row, "대비",
                   isAmounts ? shareText(amountOf(line), grand) : shareText(line["루베"].number(), volume));
    }
    if (isAmounts) {
        totals.set("대비", grand.isZero() ? QString() : Mask("999,999,999,999").format(grand).trimmed());
    } else {
        totals.set("루베", volume);
        totals.set("대비", volume.isZero() ? QString() : Mask("999,999.99").format(Decimal(100)).trimmed());
    }
    result.append(totals);
    if (isAmounts) {
        Record shares{{"규격", shareRow}, {"루베", Value()}};
        for (const CostMaterial &material : costMaterials)
            shares.set(material.column, share(totals[material.column].number(), grand));
        result.append(shares);
    }
    return result;
}

Table 기간중월별(const Table &log, Period period, CostView view, CostSetting setting, const Record &prices)
{
    // The first step groups by day under every view, because a month can be read only from a row
    // with a single date. Amounts are thus rounded day by day: two days of 10.4 won for one mix
    // type make 20 here, where materialUse by mix type rounds 20.8 to 21.
    const QStringList days = view == CostView::Day ? QStringList{"TDATE"} : QStringList{"TDATE", "TYPE"};
    const Table firstStep = grouped(inPeriod(log, period), days, setting, prices);
    const Expr value = setting == CostSetting::Amounts
                           ? computed(Kind::Number, [](const TableRow &row) { return amountOf(row); })
                           : col("루베");
    const QStringList keys = view == CostView::MixType ? QStringList{"규격"}
                             : view == CostView::Day   ? QStringList{"일자"}
                                                       : QStringList{"일자", "규격"};
    Outputs outputs{last("일자1", "일자"), last("규격1", "규격")};
    // A dated row of the first step adds its value to the column of its month and nothing to the
    // other eleven. By mix type, March of two different years meets in 금액3.
    for (int month = 1; month <= 12; ++month)
        outputs.push_back(
            sum("금액" + QString::number(month), when(monthNumber("일자") == Decimal(month), value)));
    Table result = firstStep.groupBy(keys, outputs);
    Expr rowTotal = col("금액1");
    for (int month = 2; month <= 12; ++month)
        rowTotal = rowTotal + col("금액" + QString::number(month));
    result = result.with({{"합계", rowTotal}});

    const Decimal grand = result.total("합계");
    Record totals{{"규격1", totalRow}, {"합계", grand}};
    Record shares{{"규격1", shareRow}, {"합계", Value()}};
    for (int month = 1; month <= 12; ++month) {
        const QString column = "금액" + QString::number(month);
        const Decimal total = result.total(column);
        totals.set(column, total);
        shares.set(column, share(total, grand));
    }
    result.append(totals);
    result.append(shares);
    return result;
}

} // namespace jaje
