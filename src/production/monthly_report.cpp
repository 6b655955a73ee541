/*
 * Condenses the production log into one month's report and lays it out for printing. 생산월보 checks
 * the month, puts the log in date order, takes stocks and totals from the month's rows, then sorts
 * them by mix code so that byType can merge neighbouring rows of one type. variables() turns the
 * stored figures into named print variables, and monthlyPrintRows pads the merged rows for the
 * form. The order of monthlyMaterials links the stocks to their names, so both loops must walk it
 * alike.
 */
#include "production/monthly_report.h"

#include "platform/dbase/dbase_table.h"
#include "platform/table/expr.h"
#include "platform/values/text.h"
#include "production/materials.h"

#include <QRegularExpression>

namespace jaje {

const std::array<MonthlyMaterial, 14> monthlyMaterials{{{"C1", "C1"},
                                                        {"C2", "C2"},
                                                        {"C3", "C3"},
                                                        {"S1", "S1"},
                                                        {"S2", "S2"},
                                                        {"S3", "S3"},
                                                        {"G1", "25"},
                                                        {"G2", "40"},
                                                        {"G3", "19"},
                                                        {"G4", "13"},
                                                        {"A1", "A1"},
                                                        {"A2", "A2"},
                                                        {"A3", "A3"},
                                                        {"A4", "A4"}}};

namespace {

constexpr int printedLines = 16;

// The search result is dereferenced directly, so each code in monthlyMaterials must also stand in
// productionMaterials.
const Material &materialOf(const MonthlyMaterial &monthly)
{
    return *std::ranges::find_if(productionMaterials,
                                 [&](const Material &m) { return QString(m.code) == monthly.code; });
}

// byType and monthlyPrintRows both build their tables from these fields, so merged rows and blank
// lines share one set of columns.
std::vector<Field> byTypeFields()
{
    std::vector<Field> fields{{"tdate", Kind::Date}, {"type", Kind::Text}, {"m3", Kind::Number}};
    for (const MonthlyMaterial &monthly : monthlyMaterials)
        fields.push_back({materialOf(monthly).consumption, Kind::Number});
    return fields;
}

// Divides at full precision and leaves the three decimals to the formatting: 100 per 8 reads
// 12.500. A zero divisor gives 0 instead of a division.
QString ratio(Decimal of, Decimal per)
{
    return numberText(per.isZero() ? Decimal() : of.dividedBy(per, Decimal::maxPlaces), 6, 3);
}

// The log from its top: by day, then as the screen holds a day's documents.
Table fromTheTop(const Table &log)
{
    QStringList order{"tdate", "docuno"};
    // The line and record numbers serve as tie-breakers within a document, and are used just when
    // the table has them.
    if (log.has(u"no"))
        order << "no";
    if (log.has(QString(DbaseTable::recordNumber)))
        order << DbaseTable::recordNumber;
    return log.orderBy(order);
}

// Runs of one type in mix-code order, each summed into one row dated by its last row.
Table byType(const Table &month)
{
    Table runs(byTypeFields());
    std::optional<Record> run;
    for (const TableRow row : month) {
        // Compares a row with the run in progress only, so a type that returns later starts a new
        // row. Types A, A, B, A with 5, 7, 3 and 2 m³ give three rows: A 12, B 3 and A 2.
        if (run && (*run)["type"].text() != row["type"].text()) {
            runs.append(*run);
            run.reset();
        }
        Record next = run.value_or(Record{{"type", row["type"].text()}, {"m3", Decimal()}});
        next.set("tdate", row["tdate"].date());
        next.set("m3", next["m3"].number() + row["m3"].number());
        for (const MonthlyMaterial &monthly : monthlyMaterials) {
            const char *column = materialOf(monthly).consumption;
            // A new run has no consumption columns yet, so each starts from 0 here.
            next.set(column, next.valueOr(QString(column), Decimal()).number() + row[column].number());
        }
        run = next;
    }
    // The loop stores a run when the next type begins, so the last one is still pending here. An
    // empty month has none and gives no rows.
    if (run)
        runs.append(*run);
    return runs;
}

} // namespace

MonthOfProduction 생산월보(const Table &log, const QString &month)
{
    static const QRegularExpression yearAndMonth("^\\d{4}(0[1-9]|1[0-2])$");
    // Refuses before the log is looked at: 202613 fails because the last two digits must be 01 to
    // 12.
    if (!yearAndMonth.match(month).hasMatch())
        throw Refusal("월은 년도 네자리와 월 두자리로 입력하십시오. (예: 202603)", "월 확인");
    MonthOfProduction report{.month = month};
    const Table rows = fromTheTop(log).where(holds("tdate", [&](const Value &day) {
        return day.date().isValid() && day.date().toString("yyyyMM") == month;
    }));
    for (const MonthlyMaterial &monthly : monthlyMaterials) {
        const Material &material = materialOf(monthly);
        // The opening stock is the previous stock of the month's first row, which is why rows must
        // still be in date order here. Receipts and consumption are summed over the month; a month
        // without rows opens at 0.
        report.stocks.push_back({.opening = rows.isEmpty() ? Decimal() : rows[0][material.previous].number(),
                                 .receipts = rows.total(col(material.receipt)),
                                 .consumption = rows.total(col(material.consumption))});
    }
    report.MM3 = rows.total(col("m3"));
    report.HH = rows.total(col("h"));
    report.VV = rows.total(col("v"));
    // Sorting by mix code brings rows of one mix together for byType. It goes into a separate
    // table after the opening stocks have been taken from the date order.
    report.IMPAN = rows.orderBy({"sno"});
    report.MPAN = byType(report.IMPAN);
    return report;
}

QString MonthOfProduction::mmh() const
{
    return ratio(MM3, HH);
}

QString MonthOfProduction::wwh() const
{
    return ratio(VV, MM3);
}

Record MonthOfProduction::variables() const
{
    Record figures{{"MO", month}, {"MM3", MM3}, {"HH", HH}, {"VV", VV}, {"mmh", mmh()}, {"wwh", wwh()}};
    for (size_t at = 0; at < monthlyMaterials.size(); ++at) {
        const QString ending = monthlyMaterials[at].ending;
        // Pairs stocks and endings by position; at() throws when stocks is shorter, as in a report
        // that 생산월보 did not fill. For G1, opening 100, receipts 50 and consumption 30 give JU25
        // 100, IB25 50, CU25 30 and JE25 120.
        const Stock &stock = stocks.at(at);
        figures.set("JU" + ending, stock.opening);
        figures.set("IB" + ending, stock.receipts);
        figures.set("CU" + ending, stock.consumption);
        figures.set("JE" + ending, stock.closing());
    }
    return figures;
}

Table monthlyPrintRows(const Table &MPAN)
{
    Table rows(byTypeFields());
    rows.appendRows(MPAN);
    // Sixteen is a minimum and not a limit: five runs gain eleven blank lines, while twenty stay
    // twenty.
    while (rows.rowCount() < printedLines)
        rows.append({});
    return rows;
}

} // namespace jaje
