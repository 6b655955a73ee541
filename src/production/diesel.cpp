/*
 * Turns one day's dispensing rows into a vehicle list and a stock movement. 경유사용량 has vehiclesOf
 * group the rows of 주유량, then books the 출고 total as the issue in the document's row of oil_inout.
 * vehicleLists works from the vehicle table alone and fills the numbered fields of a print.
 */
#include "production/diesel.h"

#include "workstation/local_tables.h"

namespace jaje {

Table vehiclesOf(const Table &dispensings, QDate day)
{
    const Table ofDay =
        dispensings.where(holds("oildate", [day](const Value &oildate) { return oildate.date() == day; }));
    const Table grouped = ofDay.groupBy({"carno"}, {last("차번호", "carno"), last("성명", "drivername"),
                                                    sum("출고", "liter"), last("oildate", "oildate")});
    Table vehicles({{"차번호"},
                    {"성명"},
                    {"전일재고1", Kind::Number},
                    {"전일재고2", Kind::Number},
                    {"입고", Kind::Number},
                    {"출고", Kind::Number},
                    {"당일재고", Kind::Number},
                    {"kilo", Kind::Number},
                    {"oildate"}});
    for (const TableRow row : grouped)
        vehicles.append({{"차번호", row["차번호"].text()},
                         {"성명", row["성명"].text().trimmed()},
                         {"출고", row["출고"].number()},
                         {"oildate", row["oildate"].text()}});
    return vehicles;
}

DieselOfDay 경유사용량(Books &books, QDate day, const QString &docuno)
{
    DieselOfDay diesel;
    diesel.vehicles = vehiclesOf(localTable(books, local::주유량).read(), day);
    diesel.t_chul = diesel.vehicles.total("출고");
    // The search, the append and the update share one change(), because found is a position and
    // must still mean the same row when the update is made.
    localTable(books, local::oil_inout).change([&](DbaseTable &oil) {
        Table rows = oil.rows();
        std::optional<int> found = rows.find(col("docuno") == docuno);
        if (!found) {
            oil.append({{"tdate", day}, {"docuno", docuno}});
            // rows was taken before the append, so it is read again to include the new row at its
            // end.
            rows = oil.rows();
            found = rows.rowCount() - 1;
        }
        const TableRow row = rows[*found];
        // The previous stock is that of the row directly above, whatever its date; the first row
        // starts from 0. With 500 above, ipgo 200 and 150 issued, 550 is stored.
        const Decimal previous = *found == 0 ? Decimal() : rows[*found - 1]["dangiljego"].number();
        oil.update(row[DbaseTable::recordNumber].integer(),
                   {{"juniljego1", previous},
                    {"CHULGO", diesel.t_chul},
                    {"dangiljego", previous + row["ipgo"].number() - diesel.t_chul}});
        const Table after = oil.rows();
        diesel.oil = after[*found].record();
    });
    return diesel;
}

Record vehicleLists(const Table &vehicles)
{
    Record lists;
    // With three vehicles, car4 to car28 become empty texts and ch4 to ch28 zero, so a print finds
    // a value for each numbered field.
    for (int entry = 0; entry < listedVehicles; ++entry) {
        const bool listed = entry < vehicles.rowCount();
        const QString number = QString::number(entry + 1);
        lists.set("car" + number, listed ? vehicles[entry]["차번호"].text() : QString());
        lists.set("name" + number, listed ? vehicles[entry]["성명"].text() : QString());
        lists.set("ch" + number, listed ? vehicles[entry]["출고"].number() : Decimal());
    }
    return lists;
}

} // namespace jaje
