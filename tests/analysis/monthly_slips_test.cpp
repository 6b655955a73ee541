/*
 * Checks that slips from monthly tables are gathered into one local table, put into key orders and
 * shown on the screen. The fixture writes each month's file into the DAT folder with the fields of
 * the local JEGO21_NUGE table; nuge_input() fills that local table, and gathered() reads it back.
 * The order test works on a table in memory and needs no Office.
 */
#include "analysis/monthly_slips.h"
#include "analysis/monthly_slips_screen.h"
#include "platform/files/files.h"
#include "support/clerk.h"
#include "support/office.h"
#include "workstation/local_tables.h"

#include <QLabel>
#include <QTableView>

namespace jaje {
namespace {

using namespace clerk;

// The quantity repeats the slip number, and the item and the supplier's name are the same in each
// slip, so only the date, tag, number, line and supplier code tell slips apart.
Record slip(QDate day, const char *direction, int number, int line, const QString &supplier = "0001")
{
    return {{"K21_DATE", day},        {"K21_IO_TAG", direction}, {"K21_SLIPNO", number},
            {"K21_SERIAL", line},     {"K21_12CODE", supplier},  {"K21_12COMP", "대성산업"},
            {"K21_11CODE", "010001"}, {"K21_11INVE", "시멘트"},  {"K21_QTY", number}};
}

// Monthly tables of the older system in the start directory's DAT, as drive C: finds them.
class MonthlySlips : public testing::Test
{
protected:
    // The record numbered `deleted`, from 0, is marked deleted.
    void storeMonth(int year, int month, const std::vector<Record> &rows, int deleted = -1)
    {
        // Only the field list is taken from the local table, not its rows, so each month starts
        // empty but has the columns that the gathering expects.
        const QString nuge = ws.path(local::JEGO21_NUGE);
        DbaseTable table(DbaseTable(readFile(nuge), nuge).fields());
        for (const Record &row : rows)
            table.append(row);
        if (deleted >= 0)
            table.markDeleted(deleted);
        saveFile(monthlySlipFile(ws.path("DAT"), year, month), table.content());
    }
    QStringList gathered()
    {
        QStringList numbers;
        for (const TableRow &row : localTable(ws, local::JEGO21_NUGE).read())
            numbers << dateText(row["K21_DATE"].date()) + "/" + row["K21_SLIPNO"].text();
        return numbers;
    }

    Office office;
    Workstation &ws = office.ws;
};

TEST_F(MonthlySlips, GatherWholeMonthsInCalendarOrderPassingByTheMissingOnes)
{
    storeMonth(2015, 3, {slip({2015, 3, 2}, "1", 1, 1), slip({2015, 3, 31}, "2", 2, 1)});
    // The last argument counts from 0, so 1 marks the second record, slip 4 of 26 May.
    storeMonth(2015, 5, {slip({2015, 5, 25}, "1", 3, 1), slip({2015, 5, 26}, "1", 4, 1)}, 1);
    storeMonth(2015, 11, {slip({2015, 11, 1}, "1", 5, 1)});
    storeMonth(2015, 12, {slip({2015, 12, 1}, "1", 6, 1)});
    storeMonth(2016, 1, {slip({2016, 1, 1}, "1", 7, 1)});
    storeMonth(2016, 3, {slip({2016, 3, 1}, "1", 8, 1)});
    struct Case {
        QDate first;
        QDate last;
        QStringList slips;
    };
    // The second case crosses the new year and passes by February 2016, which has no table; slip 8
    // of March lies beyond its end. The third period ends before it starts, and the fourth meets
    // no table at all, so both gather nothing.
    const std::vector<Case> cases{
        // The days don't limit the months; April has no table, and the deleted line of May stays out.
        {{2015, 3, 10}, {2015, 5, 20}, {"2015.03.02/1", "2015.03.31/2", "2015.05.25/3"}},
        {{2015, 11, 20}, {2016, 2, 5}, {"2015.11.01/5", "2015.12.01/6", "2016.01.01/7"}},
        {{2016, 2, 5}, {2015, 11, 20}, {}},
        {{2017, 1, 1}, {2017, 12, 31}, {}},
    };
    for (const Case &period : cases) {
        // Each call must replace what the one before gathered: the second case expects its own
        // three slips, not six.
        EXPECT_EQ(nuge_input(ws, ws.path("DAT"), period.first, period.last), period.slips.size());
        EXPECT_EQ(gathered(), period.slips) << dateText(period.first).toStdString();
    }
}

TEST(SlipTags, OrderTheSlipsByTheirKeysNumbersRightAligned)
{
    const Table month = tableOf({{"K21_DATE", Kind::Date},
                                 {"K21_IO_TAG"},
                                 {"K21_SLIPNO", Kind::Number},
                                 {"K21_SERIAL", Kind::Number},
                                 {"K21_12CODE"},
                                 {"K21_12COMP"},
                                 {"K21_11CODE"},
                                 {"K21_11INVE"},
                                 {"K21_QTY", Kind::Number}},
                                {slip({2015, 3, 4}, "2", 12, 1), slip({2015, 3, 3}, "2", 7, 1),
                                 slip({2015, 3, 3}, "1", 12, 2), slip({2015, 3, 3}, "1", 12, 1, "0002")});
    // The numbers expected below are row positions in month: 0 is the slip of 4 March, 1 is slip 7
    // of 3 March, and 2 and 3 are slip 12 of 3 March for suppliers 0001 and 0002.
    const std::vector<SlipTag> tags = f_db210(month, "15", "03");
    ASSERT_EQ(tags.size(), 11U);
    EXPECT_EQ(tags.front().name, "T211503A");
    EXPECT_EQ(tags.back().name, "T211503K");
    // A: date, direction, supplier, slip, line. B: date, direction, slip. F: slip (7 before 12), date.
    EXPECT_EQ(tags[0].rows, std::vector<int>({2, 3, 1, 0}));
    // Rows 2 and 3 tie on all the keys of B and keep their table order, although row 2 has the
    // higher line number.
    EXPECT_EQ(tags[1].rows, std::vector<int>({2, 3, 1, 0}));
    // As left-aligned text 12 would come before 7. The three slips numbered 12 then go by date,
    // which puts row 0 last.
    EXPECT_EQ(tags[5].rows, std::vector<int>({1, 2, 3, 0}));
    // D: supplier, then date.
    EXPECT_EQ(tags[3].rows, std::vector<int>({1, 2, 0, 3}));

    EXPECT_THROW(f_db210(tableOf({{"NAME"}}, {{{"NAME", "x"}}}), "15", "03"), Failure);
}

TEST_F(MonthlySlips, AMissingMonthShowsNoSlipsAndSaysSo)
{
    // Stored with the later day first, so that the row of 2 March on top shows that the screen
    // sorts. No month is filled in before the first click, so the screen must open on March 2026.
    storeMonth(2026, 3, {slip({2026, 3, 3}, "1", 12, 1), slip({2026, 3, 2}, "1", 7, 1)});
    월별전표 screen(ws, nullptr);
    open(screen);
    click(screen, "인덱스 작성");
    EXPECT_EQ(shownRows(find<QTableView>(screen, "Grid1")).size(), 2);
    EXPECT_TRUE(shownRows(find<QTableView>(screen, "Grid1"))[0].startsWith("2026.03.02"));
    fill(screen, "작업월", "20260201");
    press(Qt::Key_Tab);
    click(screen, "인덱스 작성");
    // The two rows of March must go, not stay on view under the new month.
    EXPECT_TRUE(shownRows(find<QTableView>(screen, "Grid1")).isEmpty());
    EXPECT_EQ(find<QLabel>(screen, "Label1").text(), "T21_2602.dbf 파일이 없습니다.");
}

} // namespace
} // namespace jaje
