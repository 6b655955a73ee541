/*
 * Checks the two steps behind the daily cost: 소모량엑셀데이타작성 sums the log lines of a day into twelve
 * material rows, and 원가계산 prices those rows and adds diesel and haulage. Log and prices go through
 * real tables and are read back, so the functions get them as they are stored. All checks are
 * about one fixed day, with neighbouring days used to show what is left out.
 */
#include "production/daily_cost.h"
#include "production/material_status.h"
#include "support/office.h"
#include "workstation/local_tables.h"

#include <gmock/gmock.h>

namespace jaje {
namespace {

const QDate day(2026, 3, 5);

class DailyStatus : public testing::Test
{
protected:
    // Appends to the log and reads all of it back, so the lines of an earlier call in the same
    // test still count.
    Table statusOf(const std::vector<Record> &lines)
    {
        localTable(ws, local::sengsan).change([&](DbaseTable &log) {
            for (const Record &line : lines)
                log.append(line);
        });
        return 소모량엑셀데이타작성(localTable(ws, local::sengsan).read(), day);
    }

    // Rows also add up here from call to call, and their order matters, because the first matching
    // name gives the price.
    Table prices(const std::vector<Record> &rows)
    {
        localTable(ws, local::wonga).change([&](DbaseTable &wonga) {
            for (const Record &row : rows)
                wonga.append(row);
        });
        return localTable(ws, local::wonga).read();
    }

    Office office;
    Workstation &ws = office.ws;
};

// Joins each row into one string with bars, so a whole status can be compared at once and a
// difference is easy to read.
QStringList shown(const Table &status)
{
    QStringList rows;
    for (const TableRow row : status)
        rows << QStringList{row["구분"].text(),
                            row["전일재고"].number().toString(),
                            row["입고"].number().toString(),
                            row["출고"].number().toString(),
                            row["재고"].number().toString(),
                            row["금액"].number().toString()}
                    .join('|');
    return rows;
}

TEST_F(DailyStatus, SumsEveryLineOfTheDayIntoTwelveRowsInTheReportsOrder)
{
    // Stock is previous + received − issued. For cement 1 that is 22.855 + 5 − 3.645 = 24.21, and
    // for gravel 35.75 + 30 − 7.25 = 58.5. The 99s belong to the day before and must not show.
    const Table status = statusOf({
        {{"tdate", day}, {"JC", 10}, {"IC", 5}, {"CJ", 2.145_d}, {"J5", 20}, {"OJ", 4.25_d}, {"JS", 7}},
        {{"tdate", day.addDays(-1)}, {"JC", 99}, {"IC", 99}, {"CJ", 99}},
        {{"tdate", day}, {"JC", 12.855_d}, {"CJ", 1.5_d}, {"J5", 15.75_d}, {"I5", 30}, {"OJ", 3}, {"J4", 8}},
    });
    // Previous stock is summed as the rest: 10 + 12.855; 2.145 + 1.5; 20 + 15.75; 4.25 + 3
    EXPECT_EQ(shown(status),
              QStringList({"시멘트1|22.855|5|3.645|24.21|0", "시멘트2|0|0|0|0|0", "톤백사이로|0|0|0|0|0",
                           "표준제|0|0|0|0|0", "혼화제(고성능)|0|0|0|0|0", "혼화제(유동화제)|0|0|0|0|0",
                           "플라이애쉬|0|0|0|0|0", "모래1|7|0|0|7|0", "모래2|0|0|0|0|0",
                           "자갈1종(25)|35.75|30|7.25|58.5|0", "석분|0|0|0|0|0", "암버럭|0|0|0|0|0"}))
        << "gravel 2 has no row";
    EXPECT_EQ(statusOf({}).rowCount(), 12);
    EXPECT_EQ(소모량엑셀데이타작성(localTable(ws, local::sengsan).read(), day.addDays(1)).total("재고"), 0);
}

TEST_F(DailyStatus, CostsTheMaterialsDieselAndHaulageAtTheFirstPriceOfEachName)
{
    const Table status =
        statusOf({{{"tdate", day}, {"CJ", 2.145_d}, {"MJ", 3.25_d}, {"OJ", 4.25_d}, {"MS", 2}}});
    // The first cement name has a leading blank and a unit in brackets and still counts for 시멘트1.
    // The plain name at the end, priced at 1, comes too late to be used.
    const Table wonga = prices({{{"구분", " 시멘트1 (톤)"}, {"단가", 80000}},
                                {{"구분", "모래1"}, {"단가", 15000}},
                                {{"구분", "자갈1종(25)"}, {"단가", 14000}},
                                {{"구분", "경유(L)"}, {"단가", 1200}},
                                {{"구분", "물차"}, {"단가", 50000}},
                                {{"구분", "대불"}, {"단가", 30000}},
                                {{"구분", "기본회전"}, {"단가", 20000}},
                                {{"구분", "회전수"}, {"단가", 5000}},
                                {{"구분", "압해도"}, {"단가", 40000}},
                                {{"구분", "일대대수"}, {"단가", 10000}},
                                {{"구분", "시멘트1"}, {"단가", 1}}});
    const Record oil{{"mulcha", 1}, {"debul", 2}, {"gibon", 3}, {"hoijun", 4}, {"abhedo", 0}, {"ilde", 5}};
    // 60 is the volume shipped, by which the unit costs are divided, and 70 the litres of diesel,
    // giving 1,200 × 70 = 84,000.
    const DailyCost cost = 원가계산(status, wonga, oil, 60, 70);
    // 80000 × 2.145 + 15000 × 3.25 + 14000 × 4.25; 모래2 has no price
    EXPECT_EQ(cost.원자재총액, 279850);
    EXPECT_EQ(cost.status[0]["금액"].number(), 171600);
    // Nothing was in stock or received, so issuing 2.145 leaves a negative quantity, which is
    // neither cut off at 0 nor turned into money.
    EXPECT_EQ(cost.status[0]["재고"].number(), -2.145_d) << "the stock stays stock";
    EXPECT_EQ(cost.status[8]["금액"].number(), 0);
    EXPECT_EQ(cost.원자재단가, 4664.17_d); // 279850 / 60
    EXPECT_EQ(cost.유류단가, 1200);
    EXPECT_EQ(cost.유류총액, 84000);
    // 50000 + 2 × 30000 + 3 × 20000 + 4 × 20000 (회전 is first found in 기본회전) + 5 × 10000
    EXPECT_EQ(cost.운반비총액, 300000);
    EXPECT_EQ(cost.운반비단가, 5000);
    // 279,850 + 84,000 + 300,000; over 60 m³ this makes the 11,064.17 below.
    EXPECT_EQ(cost.총금액, 663850);
    EXPECT_EQ(cost.총단가, 11064.17_d);
}

TEST_F(DailyStatus, ADayWithoutShipmentsPricesOrDieselCostsOnlyWhatItHas)
{
    const Table status = statusOf({{{"tdate", day}, {"CJ", 12.5_d}}});
    const DailyCost cost =
        원가계산(status, prices({{{"구분", "시멘트1"}, {"단가", 80000}}}), std::nullopt, 0, 0);
    EXPECT_EQ(cost.원자재총액, 1000000);
    // With 0 m³ shipped the unit costs are 0 instead of a division by zero, while the total keeps
    // the 80,000 × 12.5 of cement.
    for (const Decimal figure :
         {cost.원자재단가, cost.유류총액, cost.유류단가, cost.운반비총액, cost.운반비단가, cost.총단가})
        EXPECT_EQ(figure, 0);
    EXPECT_EQ(cost.총금액, 1000000);
    // prices({}) adds no row, so the table still holds cement alone and the 50 litres find no
    // price.
    EXPECT_EQ(원가계산(status, prices({}), std::nullopt, 10, 50).유류총액, 0) << "diesel has no price";
}

} // namespace
} // namespace jaje
