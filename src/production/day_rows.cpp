/*
 * Stores typed figures into the staffing, diesel and price tables. The first two go through
 * storeInto, which finds or adds the row, lets a callback derive dependent figures from it, and
 * returns the row as changed. Prices are updated only where the item exists.
 */
#include "production/day_rows.h"

#include "workstation/local_tables.h"

namespace jaje {
namespace {

// Writes what `values` makes of the first row for which `found` holds, or of `added` appended, and returns
// the row as stored.
Record storeInto(Books &books, const char *table, const Condition &found, const Record &added,
                 const std::function<Record(const Record &row)> &values)
{
    Record stored;
    localTable(books, table).change([&](DbaseTable &file) {
        const Table rows = file.rows();
        const std::optional<int> at = rows.find(found);
        const int record = at ? int(rows[*at][DbaseTable::recordNumber].integer()) : file.append(added);
        // `rows` was read before the append, so its count is the index of the new row: with 5 rows
        // before, the new one is at 5.
        const Record row = at ? rows[*at].record() : file.rows()[rows.rowCount()].record();
        const Record changed = values(row);
        file.update(record, changed);
        stored = row.with(changed);
    });
    return stored;
}

bool recountsStaff(const Record &typed)
{
    // A typed total or present count is kept as typed; any other column leads to a recount.
    return std::ranges::none_of(typed, [](const auto &value) {
        return sameName(value.first, u"chongwon") || sameName(value.first, u"hyunjae");
    });
}

} // namespace

Record storeStaffing(Books &books, QDate day, const Record &typed)
{
    return storeInto(books, local::생산_인원, col("tdate") == day, {{"tdate", day}}, [&](const Record &row) {
        if (!recountsStaff(typed))
            return typed;
        // The typed figures are laid over the stored row first, so that the recount includes them.
        const Record now = row.with(typed);
        const auto count = [&](const char *column) { return now[column].number(); };
        // 20 in all with absences of 1, 0, 2 and 1 leaves 16 present.
        return typed.with({{"hyunjae", count("chongwon") - (count("chuljang") + count("byongga") +
                                                            count("hyuga") + count("gita"))}});
    });
}

Record storeDiesel(Books &books, const QString &docuno, QDate day, const Record &typed)
{
    return storeInto(books, local::oil_inout, col("docuno") == docuno, {{"tdate", day}, {"docuno", docuno}},
                     [&](const Record &row) {
                         // Only a typed receipt recomputes the closing stock; a typed dangiljego
                         // stays as entered.
                         if (!typed.find(u"ipgo"))
                             return typed;
                         const Record now = row.with(typed);
                         // 5000 before, 2000 received and 350 issued give 6650.
                         return typed.with({{"dangiljego", now["juniljego1"].number() + now["ipgo"].number() -
                                                               now["CHULGO"].number()}});
                     });
}

void storePrice(Books &books, const QString &item, Decimal price)
{
    localTable(books, local::wonga).change([&](DbaseTable &stored) {
        const Table rows = stored.rows();
        const std::optional<int> at = rows.find(col("구분") == item);
        // Refuses an unknown item instead of adding a price row for it.
        if (!at)
            throw Refusal(QString("단가 항목 '%1'이(가) 없습니다.").arg(item.trimmed()), "확인");
        stored.update(int(rows[*at][DbaseTable::recordNumber].integer()), {{"단가", price}});
    });
}

} // namespace jaje
