/*
 * Drives the `sengsan` screen as a clerk would, by clicking, typing and pressing Tab, and checks
 * both what its boxes show and what reaches the tables underneath. The base fixture fills the
 * books in its constructor, before the derived fixture builds the screen, so the tests start from
 * three log lines on the 11th, 12th and 13th of March 2026. A test that needs prices, slips or
 * staffing rows adds them before the step that reads them, then reads the tables again to see what
 * was written.
 */
#include "production/concrete_report_screen.h"
#include "support/clerk.h"
#include "support/office.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QPointer>
#include <QTabWidget>

#include <gmock/gmock.h>

namespace jaje {
namespace {

using namespace clerk;

// A mix of 980 kg of gravel 1 and 330 kg of cement 1 a m³, three days of the log and their deliveries.
class ConcreteBooks : public testing::Test
{
protected:
    ConcreteBooks()
    {
        localTable(ws, local::pp).change([](DbaseTable &map) {
            Record positions;
            int position = 11; // g25 is the eleventh column of the designs
            // Positions are handed out in the order of this list: g1 gets 11 and so reads g25, and
            // cement, the eighth name, gets 18. Moving or dropping a name shifts the position of
            // those after it.
            for (const char *field : {"g1", "g2", "g3", "g4", "sand", "sand2", "sand3", "cement", "cement2",
                                      "cement3", "water", "water2", "adm", "adm1", "adm2", "adm3"})
                positions.set(field, position++);
            map.append(positions);
        });
        localTable(ws, local::mdesign).change([](DbaseTable &designs) {
            designs.append({{"msx", "001"},
                            {"code", 101},
                            {"gmax", "25"},
                            {"hcgd", 24},
                            {"slmp", 15},
                            {"g25", 980},
                            {"cement", 330}});
        });
        // The 12th holds a balance of 7 that does not follow from its own figures, so a recompute
        // is noticed: it turns into 115.75. The 13th replaces the shared 6.5 m³ with 3.
        localTable(ws, local::sengsan).change([](DbaseTable &log) {
            log.append(line("2026031101", {2026, 3, 11}).with({{"J5", 100}, {"I5", 0}, {"B51", 100}}));
            log.append(line("2026031201", {2026, 3, 12}).with({{"I5", 20}, {"B51", 7}}));
            log.append(line("2026031301", {2026, 3, 13}).with({{"m3", 3}, {"J5", 1}, {"B51", 2}}));
        });
        // The sums are chosen to differ: 3 on the 13th, 6 + 0.5 + 3 + 4 = 13.5 in March and 23.5
        // with April's 10. A month summed only up to the 13th would give 9.5.
        localTable(ws, local::song).change([](DbaseTable &song) {
            for (const auto &[day, lube] : std::vector<std::pair<QDate, Decimal>>{{{2026, 3, 12}, 6},
                                                                                  {{2026, 3, 12}, 0.5_d},
                                                                                  {{2026, 3, 13}, 3},
                                                                                  {{2026, 3, 30}, 4},
                                                                                  {{2026, 4, 5}, 10}})
                song.append({{"DATE", day}, {"LUBE", lube}});
        });
    }

    // Holds what the three log lines share; with() adds or replaces single fields where a line
    // differs. The msx of 1 has to find the series stored as 001.
    static Record line(const QString &number, QDate day)
    {
        return {{"docuno", number}, {"no", 1},  {"tdate", day}, {"msx", "1"}, {"sno", 101},
                {"m3", 6.5_d},      {"HON", 1}, {"U2", 1500},   {"US", 1600}};
    }

    // Reads the table afresh at each call, so it shows what the last step wrote. Index 0 is the
    // 11th and index 2 the 13th.
    Table log() { return documents::inHeldOrder(localTable(ws, local::sengsan).read()); }
    Table staffing() { return localTable(ws, local::생산_인원).read(); }

    Office office;
    // Refers into office, so office must stay declared above it: members are initialised in the
    // order of their declaration.
    Workstation &ws = office.ws;
};

class ConcreteScreen : public ConcreteBooks
{
protected:
    QString shown(const QString &box) { return textOf(screen, box).trimmed(); }
    void moveTo(const QString &button) { click(screen, button); }

    // Constructed with the fixture but opened by each test, which leaves room to add rows before
    // open() reads the books.
    sengsan screen{ws, nullptr};
};

TEST_F(ConcreteScreen, OpensOnTheLastLineWithTheWorkingDayOfItsDateAndNoCostOfMaterials)
{
    open(screen);
    EXPECT_EQ(screen.windowTitle(), "생산일보/월보");
    EXPECT_EQ(shown("서류번호"), "2026031301");
    EXPECT_FALSE(find<QCheckBox>(screen, "Check1").isChecked());
    EXPECT_EQ(shown("ilge1"), "3.00") << "the 13th's deliveries";
    EXPECT_EQ(shown("wolge1"), "13.50") << "all of March, the 30th included";
    EXPECT_EQ(shown("nuge1"), "23.50");
    EXPECT_EQ(shown("원자재총액"), "0") << "page 2 not yet shown";
    EXPECT_EQ(log()[2]["OJ"].number(), 0) << "unticked: no consumption";
}

TEST_F(ConcreteScreen, UntickedMovesChangeNoStockAndKeepTheWorkingDay)
{
    open(screen);
    // Taken after open(), so the comparison covers the three moves alone.
    const Table before = log();
    moveTo("|<-");
    moveTo("->|");
    // This ends on the 12th, yet the box keeps the deliveries of the 13th because an unticked move
    // does not change the working day.
    moveTo("<-");
    EXPECT_EQ(shown("ilge1"), "3.00") << "still the 13th";
    const Table after = log();
    for (int row = 0; row < 3; ++row) {
        for (const char *field : {"J5", "OJ", "B51", "CJ", "BC1"})
            EXPECT_EQ(after[row][field].number(), before[row][field].number()) << row << field;
    }
}

TEST_F(ConcreteScreen, TickedMovesRollTheLineAndTheWorkingDayWithShipmentsOneStepBehind)
{
    localTable(ws, local::wonga).change([](DbaseTable &prices) {
        prices.append({{"구분", "자갈1종(25)"}, {"단가", 1000}});
    });
    open(screen);
    // Once this is ticked, a move recomputes the line it lands on, here the 12th.
    click(screen, "소모량계산");
    moveTo("<-");
    const Table rows = log();
    const TableRow line = rows[1];
    EXPECT_EQ(line["OJ"].number(), 4.25_d) << "6.5 × 980 ÷ 1500 = 4.2466…";
    EXPECT_EQ(line["CJ"].number(), 2.145_d) << "6.5 × 330 ÷ 1000";
    EXPECT_EQ(line["J5"].number(), 100) << "the balance of the 11th";
    EXPECT_EQ(line["B51"].number(), 115.75_d) << "20 − 4.25 + 100";
    EXPECT_EQ(shown("OJ"), "4.25") << "page 2 shows the line";
    EXPECT_EQ(shown("원자재총액"), "4,250") << "the 12th's gravel at 1,000";
    // 4,250 ÷ 3 = 1,416.67, shown without decimals. Dividing by the 12th's own 6.5 m³ would give
    // 654.
    EXPECT_EQ(shown("원자재단가"), "1,417") << "over the 13th's 3 m³: the working day before the step";
    EXPECT_EQ(shown("ilge1"), "0.00") << "the 12th's staffing row, not yet given its shipments";
    EXPECT_EQ(staffing()[0]["ilge1"].number(), 3) << "the 13th's, written by the step before it moved";
    // The next step catches up with the shipments of the 12th, 6 + 0.5 = 6.5 m³. Gravel is now 2 ×
    // 4,250 = 8,500, and 8,500 ÷ 6.5 = 1,307.69 shows as 1,308.
    click(screen, "연속입력");
    EXPECT_EQ(shown("ilge1"), "6.50") << "now the 12th's";
    EXPECT_EQ(shown("원자재단가"), "1,308") << "8,500 for both lines over 6.5 m³";
}

TEST_F(ConcreteScreen, TheFirstRecomputeWritesTheStaffingRowOfItsOwnDay)
{
    localTable(ws, local::생산_인원).change([](DbaseTable &rows) {
        // The deliveries of the 12th add up to 6.5, so a 99 that survives proves that this row was
        // not recomputed.
        rows.append({{"tdate", QDate(2026, 3, 12)}, {"chongwon", 30}, {"ilge1", 99}});
    });
    open(screen);
    const Table rows = staffing();
    // Opening adds a row for the 13th, as none has that date. The check is an ASSERT because the
    // lines below index the second row.
    ASSERT_EQ(rows.rowCount(), 2);
    EXPECT_EQ(rows[0]["ilge1"].number(), 99) << "another day's row is left alone";
    EXPECT_EQ(rows[1]["tdate"].date(), QDate(2026, 3, 13));
    EXPECT_EQ(rows[1]["ilge1"].number(), 3);
    EXPECT_EQ(rows[1]["wolge1"].number(), 13.5_d);
}

TEST_F(ConcreteScreen, AbsencesTypedRecountThoseAtWork)
{
    open(screen);
    fill(screen, "chongwon", "30");
    press(Qt::Key_Tab);
    EXPECT_EQ(shown("hyunjae"), "0") << "총원 alone recounts nothing";
    // Naming std::pair once is enough, since the other braces take its type. Together the three
    // absences make 30 − 1 − 1 − 2 = 26.
    for (const auto &[box, count] : {std::pair{"hyuga", "1"}, {"byongga", "1"}, {"chuljang", "2"}}) {
        fill(screen, box, count);
        press(Qt::Key_Tab);
    }
    EXPECT_EQ(shown("hyunjae"), "26");
    const Table rows = staffing();
    EXPECT_EQ(rows[0]["hyunjae"].number(), 26);
    EXPECT_EQ(rows[0]["chuljang"].number(), 2);
}

TEST_F(ConcreteScreen, APriceTypedIsStoredUnderItsItem)
{
    localTable(ws, local::wonga).change([](DbaseTable &prices) {
        prices.append({{"구분", "시멘트1"}, {"단가", 90000}});
        prices.append({{"구분", "경유"}, {"단가", 1500}});
    });
    open(screen);
    auto &items = find<QComboBox>(screen, "wonga");
    ASSERT_EQ(items.count(), 2);
    items.setCurrentIndex(1);
    // Qt does not emit activated() on setCurrentIndex(), only on a choice by the user, so the test
    // emits it to have the price of the chosen item loaded.
    emit items.activated(1);
    EXPECT_EQ(shown("단가"), "1,500");
    fill(screen, "단가", "1600");
    press(Qt::Key_Tab);
    // Index 1 is the diesel row chosen above. Cement at index 0 has to keep its price, which shows
    // that the entry goes to the chosen item and not to the first one.
    EXPECT_EQ(localTable(ws, local::wonga).read()[1]["단가"].number(), 1600);
    EXPECT_EQ(localTable(ws, local::wonga).read()[0]["단가"].number(), 90000);
}

TEST_F(ConcreteScreen, ThePageOfRawMaterialsShowsTheDaysStatusWhichTheCostThenUses)
{
    localTable(ws, local::wonga).change([](DbaseTable &prices) {
        prices.append({{"구분", "자갈1종(25)"}, {"단가", 1000}});
    });
    open(screen);
    find<QTabWidget>(screen, "PF").setCurrentIndex(1);
    const QStringList status = shownRows(find<QTableView>(screen, "seng_jego1"));
    ASSERT_EQ(status.size(), 12);
    // Gravel is the tenth of the twelve rows. Matching just the name up to the bar leaves the
    // quantities after it open.
    EXPECT_THAT(status[9].toStdString(), testing::StartsWith("자갈1종(25)|"));
    EXPECT_EQ(shown("원자재총액"), "0") << "until the next recompute";
}

TEST_F(ConcreteScreen, ShipmentQuantitiesRebuildTheDocumentOfTheDateShownOnlyWhenTheClerkSaysYes)
{
    open(screen);
    // The answers have to be in place before the click that asks the question.
    office.messages.answers = {Answer::No};
    click(screen, "출하량입력");
    // take() also empties the list, so the next check sees just the messages that came after this
    // one.
    EXPECT_EQ(office.messages.take(), QStringList({" 해당일자 출하량을 입력 합니까?"}));
    EXPECT_EQ(log().rowCount(), 3);

    office.messages.answers = {Answer::Yes};
    click(screen, "|<-");
    click(screen, "출하량입력");
    EXPECT_EQ(office.messages.take(),
              QStringList({" 해당일자 출하량을 입력 합니까?", "해당일자 출하량이 없습니다!!!"}));
    EXPECT_EQ(log().rowCount(), 3) << "the 11th had no slips";

    // The two slips of mix 1101 are summed although 1102 stands between them: 6 + 3 = 9 m³ and 2
    // m³, in the order in which the mixes first appear.
    localTable(ws, local::송장).change([](DbaseTable &slips) {
        for (const auto &[mix, volume] : {std::pair{"1101", 6}, {"1102", 2}, {"1101", 3}})
            slips.append(
                {{"DATE", QDate(2026, 3, 13)}, {"BCODE", mix}, {"LUBE", volume}, {"BHAP", "25-24-150"}});
    });
    office.messages.answers = {Answer::Yes};
    click(screen, "->|");
    click(screen, "출하량입력");
    const Table rows = log();
    ASSERT_EQ(rows.rowCount(), 4) << "the 13th's single line becomes one per mix";
    EXPECT_EQ(rows[2]["docuno"].text() + " " + rows[2]["m3"].text(), "2026031301 9");
    EXPECT_EQ(rows[3]["docuno"].text() + " " + rows[3]["m3"].text(), "2026031301 2");
    EXPECT_EQ(shownRows(find<QTableView>(screen, "Sengsan")).size(), 4);
}

TEST_F(ConcreteScreen, TheDailyDocumentPrintsTheWorkingDayOfTheCurrentDocument)
{
    open(screen);
    // The test puts this 30 in no table itself, so finding it in the job shows that the clerk's
    // entry reaches the print variables.
    fill(screen, "chongwon", "30");
    press(Qt::Key_Tab);
    click(screen, "인쇄");
    // QPointer becomes null if the dialog is deleted, so the check below never looks at a dangling
    // pointer.
    const QPointer<QDialog> dialog = screen.findChild<QDialog *>("인쇄대화상자");
    ASSERT_TRUE(dialog);
    click(*dialog, "미리보기");
    ASSERT_EQ(office.printing.previewed.size(), 1U);
    const PrintJob &job = office.printing.previewed[0];
    // The lines of the 11th and 12th carry other document numbers and stay out of the job.
    EXPECT_EQ(job.rows.rowCount(), 1);
    EXPECT_EQ(job.rows[0]["docuno"].text(), "2026031301");
    EXPECT_EQ(job.variables["chongwon"].number(), 30);
    EXPECT_EQ(job.variables["ilge1"].number(), 3) << "the 13th's deliveries";
}

} // namespace
} // namespace jaje
