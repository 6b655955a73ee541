/*
 * Checks the arithmetic of the monthly report without a window. Log lines are stored in the
 * workstation's table, 생산월보 picks those of one month and sums them, and the result is read as
 * named figures from variables(), as the lines in mix-code order (IMPAN) and as the runs of one
 * type (MPAN). monthlyPrintRows then fills the runs up to the sixteen lines of the form.
 */
#include "platform/values/failure.h"
#include "production/monthly_report.h"
#include "support/office.h"
#include "workstation/local_tables.h"

#include <gmock/gmock.h>

namespace jaje {
namespace {

// March 2026 in four lines of three days between a line of February and one of April. In mix-code order the
// types run A, A, B, A. The file holds the 3rd before the 2nd, so that its top is not the month's first line.
class MonthOfTheLog : public testing::Test
{
protected:
    MonthOfTheLog()
    {
        const QString A = "25-21.0-120";
        const QString B = "25-24.0-150";
        // The opening stocks 999 and 777 are there to be passed over: one belongs to February, the
        // other to the 3rd, which stands first in the file but is not the month's first day. Only
        // the 50 of the 2nd may become JUC1. The receipts and usages of February and April must
        // not enter the sums either.
        store(
            {line(QDate(2026, 2, 27), "2026022701", 1, 101, A, 8).with({{"JC", 999}, {"IC", 40}, {"CJ", 5}}),
             line(QDate(2026, 3, 3), "2026030301", 1, 110, A, 10)
                 .with({{"JC", 777}, {"h", 0.5_d}, {"v", 30}, {"CJ", 3.2_d}, {"OJ", 7}, {"MJ", 5}}),
             line(QDate(2026, 3, 2), "2026030201", 1, 120, B, 30)
                 .with({{"JC", 50},
                        {"IC", 20},
                        {"CJ", 9.605_d},
                        {"J5", 400},
                        {"I5", 100},
                        {"OJ", 20.5_d},
                        {"JS", 300},
                        {"IPS1", 50},
                        {"MJ", 15.25_d},
                        {"JS2", 10},
                        {"IS2", 5},
                        {"MS1", 1.5_d},
                        {"h", 2},
                        {"v", 100}}),
             line(QDate(2026, 3, 2), "2026030201", 2, 101, A, 20)
                 .with({{"h", 1.5_d},
                        {"v", 80},
                        {"CJ", 6.4_d},
                        {"OJ", 13.3_d},
                        {"MJ", 10},
                        {"IS2", 2},
                        {"MS1", 1}}),
             line(QDate(2026, 3, 5), "2026030501", 1, 130, A, 5).with({{"h", 1}, {"v", 20}, {"CJ", 1.6_d}}),
             line(QDate(2026, 4, 1), "2026040101", 1, 101, A, 12).with({{"IC", 30}, {"CJ", 7}})});
    }

    static Record line(QDate day, const QString &number, int no, int code, const QString &type, int m3)
    {
        return {{"tdate", day}, {"DOCUNO", number}, {"no", no}, {"sno", code}, {"type", type}, {"m3", m3}};
    }
    void store(const std::vector<Record> &rows)
    {
        // Lines are added to those already stored, so a test that brings its own uses a month that
        // the fixture leaves empty.
        localTable(ws, local::sengsan).change([&](DbaseTable &table) {
            for (const Record &row : rows)
                table.append(row);
        });
    }
    MonthOfProduction month(const QString &yyyymm)
    {
        return 생산월보(localTable(ws, local::sengsan).read(), yyyymm);
    }

    Office office;
    Workstation &ws = office.ws;
};

TEST_F(MonthOfTheLog, SumsTheMonthFromTheStockOfItsFirstLine)
{
    const Record figures = month("202603").variables();
    EXPECT_EQ(figures["MO"].text(), "202603");
    // C1: 50 before the 2nd's first line; 20 in; 9.605 + 6.4 + 3.2 + 1.6 used; 20 - 20.805 + 50 = 49.195.
    EXPECT_EQ(figures["JUC1"].number(), 50);
    EXPECT_EQ(figures["IBC1"].number(), 20);
    EXPECT_EQ(figures["CUC1"].number(), 20.805_d);
    EXPECT_EQ(figures["JEC1"].number(), 49.20_d) << "rounded to two places, the half away from zero";
    // G1 prints as 25: 400 + 100 - (20.5 + 13.3 + 7).
    EXPECT_EQ(figures["JU25"].number(), 400);
    EXPECT_EQ(figures["CU25"].number(), 40.8_d);
    EXPECT_EQ(figures["JE25"].number(), 459.2_d);
    // S1 comes in through IPS1; S3 through IS2 and out through MS1, like every other material.
    EXPECT_EQ(figures["IBS1"].number(), 50);
    EXPECT_EQ(figures["CUS1"].number(), 30.25_d);
    EXPECT_EQ(figures["JES1"].number(), 319.75_d);
    EXPECT_EQ(figures["IBS3"].number(), 7);
    EXPECT_EQ(figures["CUS3"].number(), 2.5_d);
    // 10 + 7 - 2.5: the two receipts are 5 and 2, the usages 1.5 and 1.
    EXPECT_EQ(figures["JES3"].number(), 14.5_d);
    EXPECT_EQ(figures["JEA4"].number(), 0);
    // 30 + 20 + 10 + 5 m³ in 2 + 1.5 + 0.5 + 1 hours on 100 + 80 + 30 + 20.
    EXPECT_EQ(figures["MM3"].number(), 65);
    EXPECT_EQ(figures["HH"].number(), 5);
    EXPECT_EQ(figures["VV"].number(), 230);
    // 65 / 5. Both rates are texts six characters wide with three decimals, which is why 3.538
    // below starts with a blank and this one does not.
    EXPECT_EQ(figures["mmh"].text(), "13.000");
    EXPECT_EQ(figures["wwh"].text(), " 3.538") << "230 / 65 = 3.5384…";
}

TEST_F(MonthOfTheLog, ARunOfOneTypeInMixCodeOrderIsOneLineDatedByItsLast)
{
    const MonthOfProduction report = month("202603");
    ASSERT_EQ(report.IMPAN.rowCount(), 4);
    EXPECT_EQ(report.IMPAN[0]["sno"].integer(), 101);
    const Table &runs = report.MPAN;
    ASSERT_EQ(runs.rowCount(), 3) << "A, A, B, A";
    const auto run = [&](int at) {
        const TableRow row = runs[at];
        return QStringList{row["tdate"].text(),           row["type"].text(),
                           row["m3"].number().toString(), row["CJ"].number().toString(),
                           row["OJ"].number().toString(), row["MJ"].number().toString(),
                           row["MS1"].number().toString()}
            .join(u'|');
    };
    // The lines with codes 101 and 110 join: 20 + 10 m³, CJ 6.4 + 3.2, OJ 13.3 + 7, MJ 10 + 5. The
    // date is the 3rd, from code 110, the later of the two in mix-code order.
    EXPECT_EQ(run(0), "2026.03.03|25-21.0-120|30|9.6|20.3|15|1");
    EXPECT_EQ(run(1), "2026.03.02|25-24.0-150|30|9.605|20.5|15.25|1.5");
    // The same type as the first run, but B with code 120 lies between, so code 130 begins a run
    // of its own.
    EXPECT_EQ(run(2), "2026.03.05|25-21.0-120|5|1.6|0|0|0");
}

TEST_F(MonthOfTheLog, AMonthWithoutLinesIsNoughtsAndSixteenBlankLines)
{
    const MonthOfProduction report = month("202605");
    const Record figures = report.variables();
    for (const char *name : {"JUC1", "IBC1", "CUC1", "JEC1", "JU25", "JE13", "MM3", "HH", "VV"})
        EXPECT_EQ(figures[name].number(), 0) << name;
    // With no hours and no volume there is nothing to divide by, and the rates come out as zero
    // instead.
    EXPECT_EQ(figures["mmh"].text(), " 0.000");
    EXPECT_EQ(figures["wwh"].text(), " 0.000");
    EXPECT_TRUE(report.MPAN.isEmpty());
    const Table printed = monthlyPrintRows(report.MPAN);
    ASSERT_EQ(printed.rowCount(), 16);
    EXPECT_TRUE(printed[15]["type"].text().isEmpty());
    EXPECT_FALSE(printed[15]["tdate"].date().isValid());
}

TEST_F(MonthOfTheLog, PowerWithoutHoursHasNoRatePerHour)
{
    store({line(QDate(2026, 6, 1), "2026060101", 1, 101, "A", 9).with({{"v", 50}})});
    EXPECT_EQ(month("202606").mmh(), " 0.000");
    // The two rates are guarded apart: 50 / 9 = 5.5555… still comes out although the hours are
    // zero.
    EXPECT_EQ(month("202606").wwh(), " 5.556");
}

TEST(MonthlyPrintRows, FillUpToSixteenAndNoFurther)
{
    // Below, at and above the sixteen: 5 runs give 16 rows, 16 give 16 and 20 stay 20.
    for (const int runs : {5, 16, 20}) {
        // An empty input already yields a table with the report's fields; a new table made from
        // those fields alone has none of its blank rows.
        Table MPAN = monthlyPrintRows({});
        MPAN = Table(MPAN.fields());
        for (int run = 0; run < runs; ++run)
            MPAN.append({{"type", QString("형%1").arg(run)}, {"m3", run + 1}});
        const Table printed = monthlyPrintRows(MPAN);
        EXPECT_EQ(printed.rowCount(), std::max(runs, 16)) << runs;
        EXPECT_EQ(printed[runs - 1]["type"].text(), QString("형%1").arg(runs - 1));
        EXPECT_EQ(printed[runs - 1]["m3"].number(), runs);
    }
}

TEST(MonthOfTheLogRefuses, AMonthThatIsNotYearAndMonth)
{
    // Empty, too short, a hyphen for a digit, months 13 and 00, and one digit too many. The table
    // is empty as well, so only the month can be the cause of the refusal.
    for (const char *month : {"", "2026", "2026-3", "202613", "202600", "2026031"})
        EXPECT_THROW(생산월보({}, month), Refusal) << month;
}

} // namespace
} // namespace jaje
