/*
 * Adds up delivered volumes for a day, its month and its year, and writes the staffing row of a
 * day with the head count that results from its absences. The volumes reach that row only when the
 * caller passes them in.
 */
#include "production/staffing.h"

#include "workstation/local_tables.h"

namespace jaje {

Shipped shippedVolume(const Table &song, QDate day)
{
    Shipped shipped;
    for (const TableRow row : song) {
        const QDate date = row["date"].date();
        // With 5 March 2024 as the day, a delivery of 20 March 2024 counts for month and year,
        // while one of 5 March 2023 counts nowhere. Testing the year first lets the month be
        // compared by number alone.
        if (date.year() != day.year())
            continue;
        const Decimal volume = row["lube"].number();
        shipped.year += volume;
        if (date.month() == day.month())
            shipped.month += volume;
        if (date == day)
            shipped.day += volume;
    }
    return shipped;
}

Record 인원_생산량(Books &books, QDate day, const std::optional<Shipped> &shipped)
{
    Record stored;
    localTable(books, local::생산_인원).change([&](DbaseTable &staffing) {
        const Table rows = staffing.rows();
        const std::optional<int> found = rows.find(col("tdate") == day);
        const int record =
            found ? rows[*found][DbaseTable::recordNumber].integer() : staffing.append({{"tdate", day}});
        const Record row = found ? rows[*found].record() : Record{};
        const auto number = [&](const char *column) { return row.valueOr(QString(column), 0).number(); };
        // A total of 20 with 2, 1, 1 and 0 absent leaves 16. A row just added has no figures yet
        // and gets 0.
        Record values{{"hyunjae", number("chongwon") - (number("chuljang") + number("byongga") +
                                                        number("hyuga") + number("gita"))}};
        // Without volumes the three columns are not part of the update, so an existing row keeps
        // its own.
        if (shipped)
            values.set("ilge1", shipped->day).set("wolge1", shipped->month).set("nuge1", shipped->year);
        staffing.update(record, values);
        const Table after = staffing.rows();
        // Looked up by record number in a fresh read, so that the caller gets the row as it is
        // after the update.
        stored = after[*after.find(col(DbaseTable::recordNumber) == record)].record();
    });
    return stored;
}

} // namespace jaje
