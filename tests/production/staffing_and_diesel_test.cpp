/*
 * Checks the staffing row of a day with its shipped volumes, the diesel given to vehicles and the
 * stock that rolls from one document to the next. 인원_생산량 and 경유사용량 add a missing row on the first
 * call and update it on later ones, and the tests read the tables back to see that no other row
 * moved. shippedVolume and vehicleLists work on tables in memory and need no workstation.
 */
#include "production/diesel.h"
#include "production/staffing.h"
#include "support/office.h"
#include "workstation/local_tables.h"

#include <gmock/gmock.h>

namespace jaje {
namespace {

const QDate day(2026, 3, 5);

class StaffingAndDiesel : public testing::Test
{
protected:
    // The rows go in with one change and in the order given, which the row indexes used later rely
    // on.
    template <typename Rows>
    void store(const char *table, const Rows &rows)
    {
        localTable(ws, table).change([&](DbaseTable &stored) {
            for (const Record &row : rows)
                stored.append(row);
        });
    }

    Office office;
    Workstation &ws = office.ws;
};

// The day gives 6 + 4.5 = 10.5, the 20th of March raises the month to 16.5 and April the year to
// 19.5. The 100 of March 2025 belongs to none of them.
TEST(ShippedVolume, CoversTheDayAndTheWholeMonthAndYearOfIt)
{
    const Table song = tableOf({{"date", Kind::Date}, {"lube", Kind::Number}},
                               {{{"date", day}, {"lube", 6}},
                                {{"date", day}, {"lube", 4.5_d}},
                                {{"date", QDate(2026, 3, 20)}, {"lube", 6}},
                                {{"date", QDate(2026, 4, 5)}, {"lube", 3}},
                                {{"date", QDate(2025, 3, 5)}, {"lube", 100}}});
    const Shipped shipped = shippedVolume(song, day);
    EXPECT_EQ(shipped.day, 10.5_d);
    EXPECT_EQ(shipped.month, 16.5_d) << "later days of the month count";
    EXPECT_EQ(shipped.year, 19.5_d);
}

TEST_F(StaffingAndDiesel, TheStaffingRowOfTheDayIsAddedOnceAndCountsWhoIsPresent)
{
    store(local::생산_인원,
          std::vector<Record>{{{"tdate", day.addDays(-1)}, {"chongwon", 28}, {"ilge1", 7}}});
    // The added row starts from nothing: hyunjae is 0 although the day before has a chongwon of
    // 28.
    const Record added = 인원_생산량(ws, day, std::nullopt);
    EXPECT_EQ(added["tdate"].date(), day);
    EXPECT_EQ(added["hyunjae"].number(), 0);
    // Index 1 is the row just added. The next call works out hyunjae from it as 30 − 2 − 1 − 1 =
    // 26.
    localTable(ws, local::생산_인원).change([](DbaseTable &staffing) {
        staffing.update(1, {{"chongwon", 30}, {"chuljang", 2}, {"byongga", 1}, {"hyuga", 1}});
    });
    const Record present = 인원_생산량(ws, day, Shipped{10.5_d, 16.5_d, 19.5_d});
    EXPECT_EQ(present["hyunjae"].number(), 26);
    EXPECT_EQ(present["ilge1"].number(), 10.5_d);
    EXPECT_EQ(present["wolge1"].number(), 16.5_d);
    EXPECT_EQ(present["nuge1"].number(), 19.5_d);

    const Table rows = localTable(ws, local::생산_인원).read();
    ASSERT_EQ(rows.rowCount(), 2);
    EXPECT_EQ(rows[0]["ilge1"].number(), 7) << "another day's row keeps its figures";
    EXPECT_EQ(rows[0]["hyunjae"].number(), 0);

    // Deducts another 27, so 26 becomes −1. The call after it passes no volumes, and those stored
    // before must survive.
    localTable(ws, local::생산_인원).change([](DbaseTable &staffing) { staffing.update(1, {{"gita", 27}}); });
    EXPECT_EQ(인원_생산량(ws, day, std::nullopt)["hyunjae"].number(), -1) << "nothing refuses it";
    EXPECT_EQ(localTable(ws, local::생산_인원).read()[1]["ilge1"].number(), 10.5_d);
}

TEST_F(StaffingAndDiesel, EachVehicleIsListedOnceWithAllItWasGivenAndTheDocumentsStockRolls)
{
    // The vehicle expected first is stored second, so the order comes from its number and not from
    // the table; its 20 and 10 make 30. The 99 belongs to the day before, and the blanks around
    // one driver's name must go.
    store(local::주유량,
          std::vector<Record>{
              {{"carno", "경북 34나 1111"}, {"drivername", " 박 "}, {"liter", 40}, {"oildate", "2026.03.05"}},
              {{"carno", "경북 12가 3456"}, {"drivername", "김"}, {"liter", 20}, {"oildate", "2026.03.05"}},
              {{"carno", "경북 55다 0001"}, {"drivername", "이"}, {"liter", 99}, {"oildate", "2026.03.04"}},
              {{"carno", "경북 12가 3456"}, {"drivername", "김"}, {"liter", 10}, {"oildate", "2026.03.05"}},
          });
    // The row directly before the document gives the opening stock, 100 and not 500, which
    // replaces the 7 stored there.
    store(local::oil_inout, std::vector<Record>{
                                {{"docuno", "2026030301"}, {"dangiljego", 500}},
                                {{"docuno", "2026030401"}, {"dangiljego", 100}},
                                {{"docuno", "2026030501"}, {"ipgo", 50}, {"juniljego1", 7}},
                                {{"docuno", "2026030601"}, {"dangiljego", 33}},
                            });
    const DieselOfDay diesel = 경유사용량(ws, day, "2026030501");
    ASSERT_EQ(diesel.vehicles.rowCount(), 2);
    EXPECT_EQ(diesel.vehicles[0]["차번호"].text(), "경북 12가 3456");
    EXPECT_EQ(diesel.vehicles[0]["출고"].number(), 30) << "both dispensings";
    EXPECT_EQ(diesel.vehicles[1]["성명"].text(), "박");
    EXPECT_EQ(diesel.vehicles[1]["출고"].number(), 40);
    EXPECT_EQ(diesel.t_chul, 70);
    EXPECT_EQ(diesel.oil["juniljego1"].number(), 100);
    EXPECT_EQ(diesel.oil["CHULGO"].number(), 70);
    EXPECT_EQ(diesel.oil["dangiljego"].number(), 80); // 100 + 50 − 70

    const Table oil = localTable(ws, local::oil_inout).read();
    EXPECT_EQ(oil[2]["dangiljego"].number(), 80);
    EXPECT_EQ(oil[1]["dangiljego"].number(), 100) << "no other row changes";
    EXPECT_EQ(oil[3]["dangiljego"].number(), 33);
    EXPECT_EQ(oil[3]["juniljego1"].number(), 0);
}

TEST_F(StaffingAndDiesel, ANewDocumentsDieselRowTakesTheStockOfTheRowBeforeAndTheFirstRowNone)
{
    // The table is empty, so this call adds the row. With nothing before it and nothing received,
    // the stock is 0.
    EXPECT_EQ(경유사용량(ws, day, "2026030501").oil["dangiljego"].number(), 0);
    localTable(ws, local::oil_inout).change([](DbaseTable &oil) { oil.update(0, {{"ipgo", 300}}); });
    // Runs again on the same row: 0 + 300 − 0. That is why three calls for two numbers leave two
    // rows.
    EXPECT_EQ(경유사용량(ws, day, "2026030501").oil["dangiljego"].number(), 300);
    const Record added = 경유사용량(ws, day.addDays(1), "2026030601").oil;
    EXPECT_EQ(added["tdate"].date(), day.addDays(1));
    EXPECT_EQ(added["docuno"].text(), "2026030601");
    EXPECT_EQ(added["juniljego1"].number(), 300) << "on its first run too";
    EXPECT_EQ(localTable(ws, local::oil_inout).read().rowCount(), 2);
}

TEST(VehicleLists, HoldTheFirst28VehiclesAndNothingOfAnEarlierDay)
{
    Table vehicles({{"차번호"}, {"성명"}, {"출고", Kind::Number}});
    // Two vehicles more than there are slots; the surplus is dropped and no car29 appears.
    for (int vehicle = 1; vehicle <= 30; ++vehicle)
        vehicles.append({{"차번호", QString("경북 %1").arg(vehicle)}, {"성명", "김"}, {"출고", vehicle}});
    const Record all = vehicleLists(vehicles);
    EXPECT_EQ(all["car28"].text(), "경북 28");
    EXPECT_EQ(all["ch28"].number(), 28);
    EXPECT_EQ(all.find(u"car29"), nullptr);

    // Slots behind the last vehicle, such as car3 and ch3, read as empty text or 0.
    const Record two = vehicleLists(vehicles.picked({0, 1}));
    EXPECT_EQ(two["car2"].text(), "경북 2");
    EXPECT_EQ(two["car3"].text(), "");
    EXPECT_EQ(two["name28"].text(), "");
    EXPECT_EQ(two["ch3"].number(), 0);
}

} // namespace
} // namespace jaje
