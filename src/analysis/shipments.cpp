/*
 * Copies a period's delivery slips from 송장 into the song table and computes the summaries and
 * totals from them. refillSong writes song, readSong loads it, and the summary and total functions
 * work on the loaded table without touching the files. The names given to the summed columns are a
 * contract with the callers, which look the columns up by the same text. Whether deleted and
 * returned slips count is settled in each function by whether it filters with isNormal.
 */
#include "analysis/shipments.h"

#include "workstation/local_tables.h"

namespace jaje {
namespace {

constexpr int deletedSlip = 1;
constexpr int returnedLoad = 5;

Condition isNormal()
{
    return col("CHEK") != Decimal(deletedSlip) && col("CHEK") != Decimal(returnedLoad);
}

// Judges by the first character after trimming: a code of 2015 with a blank before it counts, 1200
// does not.
Condition isPublicSector()
{
    return holds("SCODE", [](const Value &code) { return code.text().trimmed().startsWith(u'2'); });
}

// Adds 1 for each row of a group, so three slips give 3.
Output count(const QString &name)
{
    return sum(name, Expr(Decimal(1)));
}

// All slips go in unfiltered, and the conditional sums pick out their share. For loads of 6 and 6
// and a returned one of 2, 회차량 is 2, 총출하량 14 and 회전수 3.
Table byVehicle(const Table &song)
{
    return song.groupBy({"CNO"}, {"CNO", "NAME", sum("출하량", "LUBE"),
                                  sum("회차량", when(col("CHEK") == Decimal(returnedLoad), col("LUBE"))),
                                  sum("삭제량", when(col("CHEK") == Decimal(deletedSlip), col("LUBE"))),
                                  sum("총출하량", "LUBE"), count("회전수")});
}

// Groups on the first two characters of TIME, so 09:10 and 09:45 both fall under 09.
Table byHour(const Table &song)
{
    const Expr hour = computed(Kind::Text, [](const TableRow &row) { return row["TIME"].text().left(2); });
    return song.with({{"TIME1", hour}}).groupBy({"TIME1"}, {"TIME1", sum("출하량", "LUBE")});
}

// CNT1 counts every slip of the group, while 출하량 adds only loads above zero.
Table byReceipt(const Table &song)
{
    return song.groupBy({"SCODE", "HCODE", "BCODE"},
                        {"SCODE", "SAHO", "HCODE", "HYUN", "BCODE", "BHAP", "LUBE", count("CNT1"),
                         sum("출하량", when(col("LUBE") > Decimal(0), col("LUBE")))});
}

// The filter runs before the grouping, so a group made up only of deleted or returned slips gets
// no row at all.
Table byCustomer(const Table &song)
{
    return song.where(isNormal())
        .groupBy({"SCODE", "HCODE", "BCODE"},
                 {"SCODE", "SAHO", "HCODE", "HYUN", "BCODE", "BHAP", "LUBE", sum("출하량", "LUBE")});
}

Table byMix(const Table &song)
{
    return song.where(isNormal()).groupBy({"BCODE"}, {"BCODE", "BHAP", "HONHWA", sum("출하량", "LUBE")});
}

// The final order leaves BCODE out, so the slips of one site run by number across its mixes.
Table bySlip(const Table &song)
{
    return song
        .groupBy({"SCODE", "HCODE", "BCODE", "CONO"}, {"SCODE", "SAHO", "HCODE", "HYUN", "BCODE", "BHAP",
                                                       "CONO", "CNO", "NAME", "TIME", sum("출하량", "LUBE")})
        .orderBy({"SCODE", "HCODE", "CONO"});
}

// Months of different years fall into one row: the label is the month alone.
Table byMonth(const Table &song)
{
    const Expr month = computed(Kind::Text, [](const TableRow &row) {
        const QDate date = row["DATE"].date();
        // Padded to two characters because the label is text: blank-3 sorts before 11, where a
        // bare 3 would come after it. Slips without a valid date share one row with an empty
        // label.
        return date.isValid() ? QString::number(date.month()).rightJustified(2) : QString();
    });
    return song.with({{"월별", month}})
        .groupBy({"월별"}, {"월별", sum("민수출하량", when(!isPublicSector(), col("LUBE"))),
                            sum("관수출하량", when(isPublicSector(), col("LUBE"))), sum("총출하량", "LUBE")});
}

} // namespace

int refillSong(Books &books, QDate first, QDate last)
{
    const Table slips = localTable(books, local::송장).read();
    const Table period = slips.where(within("DATE", {first, last}));
    localTable(books, local::song).change([&](DbaseTable &song) {
        // Every old row is marked before pack() removes the marked ones. Packing renumbers the
        // records of a dBASE table, so it must not run while record numbers are still in use.
        for (const TableRow &row : song.rows())
            song.markDeleted(row[DbaseTable::recordNumber].integer());
        song.pack();
        for (const TableRow &row : period)
            song.append(copyOfRow(row.record()));
    });
    return period.rowCount();
}

Table readSong(Books &books)
{
    return localTable(books, local::song).read();
}

Table shipmentSummary(const Table &song, ShipmentView view)
{
    switch (view) {
    case ShipmentView::Vehicle:
        return byVehicle(song);
    case ShipmentView::Hour:
        return byHour(song);
    case ShipmentView::Receipt:
        return byReceipt(song);
    case ShipmentView::Customer:
        return byCustomer(song);
    case ShipmentView::Mix:
        return byMix(song);
    case ShipmentView::Detail:
        return bySlip(song);
    case ShipmentView::Month:
        return byMonth(song);
    }
    // Reached only with a number that is no ShipmentView, since the switch covers each of them.
    return {};
}

// With a normal load of 6 and a returned one of 2, the hour and detail views total 6, the others
// 8.
Decimal lubeTotal(const Table &song, ShipmentView view)
{
    const bool countsNormalOnly = view == ShipmentView::Hour || view == ShipmentView::Detail;
    return (countsNormalOnly ? song.where(isNormal()) : song).total("LUBE");
}

Decimal gaTotal(const Table &song)
{
    return song.where(isPublicSector()).total("LUBE");
}

Table shipmentDates(Books &books)
{
    // Slips without a date are left out before their text is made. Grouping on the text alone then
    // leaves one row a day, however many slips it has.
    const Table slips = localTable(books, local::송장).read().where(notBlank("DATE"));
    const Expr text = computed(Kind::Text, [](const TableRow &row) { return dateText(row["DATE"].date()); });
    return slips.with({{"FNAME", text}}).groupBy({"FNAME"}, {"FNAME"});
}

} // namespace jaje
