/*
 * Shows what PlantScreen does by itself, using a bare subclass that records some of the calls it
 * receives. One group of tests works on the log through DocumentTable and yun_input1 without a
 * window; the other opens the screen and works it by boxes, buttons and keys. What has to be
 * stored is checked in the log as read afresh by stored(), and not only in what the screen shows.
 */
#include "platform/ui/date_box.h"
#include "production/log_rows.h"
#include "production/plant_screen.h"
#include "support/clerk.h"
#include "support/drive_table.h"
#include "support/office.h"

#include <QCheckBox>
#include <QTabWidget>

#include <gmock/gmock.h>

namespace jaje {
namespace {

using namespace clerk;

// A plant of the laboratory, which shows what the frame of both plants does by itself.
class TestPlant : public PlantScreen
{
public:
    explicit TestPlant(Workstation &ws) : PlantScreen(ws, nullptr)
    {
        // The order of the pages gives their numbers: 첫쪽 is 0 and 둘째쪽 is 1 in pageShown.
        auto *first = new QWidget;
        first->setObjectName("첫쪽");
        auto *second = new QWidget;
        second->setObjectName("둘째쪽");
        placeForm(pageFrame({{"첫쪽", first}, {"둘째쪽", second}}));
    }

    using PlantScreen::ssdate;

    int recomputed = 0;
    std::vector<int> shownPages;

protected:
    QWidget *mixBox() override { return new QWidget; }
    QString quantityCaption() const override { return "m3"; }
    void shipmentQuantities() override {}
    void 화면계산표시() override { ++recomputed; }
    void pageShown(int page) override { shownPages.push_back(page); }
};

Record line(const QString &number, int no, QDate day)
{
    // U4 is zero and US1 is left out, two ways in which a unit mass can be lacking; both have to
    // come out as 1500 in a copied line.
    return {{"docuno", number}, {"no", no}, {"tdate", day}, {"msx", "1"}, {"sno", 101}, {"m3", 6.5_d},
            {"U2", 1480},       {"U4", 0},  {"US", 1600},   {"I5", 12},   {"B51", 30}};
}

// Two days: the first with a document of three lines, the second with one of a single line.
class PlantBooks : public testing::Test
{
protected:
    PlantBooks()
    {
        localTable(ws, local::sengsan).change([](DbaseTable &log) {
            log.append(line("2026031201", 1, {2026, 3, 12}));
            log.append(line("2026031201", 2, {2026, 3, 12}));
            log.append(line("2026031201", 3, {2026, 3, 12}));
            log.append(line("2026031301", 1, {2026, 3, 13}).with({{"U2", 0}, {"m3", 3}}));
        });
    }

    Table stored() { return documents::inHeldOrder(localTable(ws, local::sengsan).read()); }
    QStringList numbersAndLines()
    {
        QStringList lines;
        for (const TableRow row : stored())
            lines << row["docuno"].text() + "/" + row["no"].text();
        return lines;
    }

    Office office;
    Workstation &ws = office.ws;
};

TEST_F(PlantBooks, AFurtherLineCopiesTheCurrentOneAfterItsDocumentWithTheMassesItLacks)
{
    DocumentTable log(ws, local::sengsan, "SENGSAN");
    log.setCurrent(0);
    yun_input1(log);
    EXPECT_EQ(numbersAndLines(),
              QStringList({"2026031201/1", "2026031201/2", "2026031201/3", "2026031201/2", "2026031301/1"}))
        << "a second line 2 of the first document, before the next document";
    ASSERT_EQ(log.current(), 3);
    const TableRow added = *log.currentRow();
    EXPECT_EQ(added["U2"].number(), 1480);
    EXPECT_EQ(added["U4"].number(), 1500) << "0 becomes the mass assumed";
    EXPECT_EQ(added["US1"].number(), 1500);
    EXPECT_EQ(added["US"].number(), 1600);
    EXPECT_EQ(added["m3"].number(), 6.5_d);
    EXPECT_EQ(added["B51"].number(), 30) << "stock as copied, until the consumption step rolls it";
    EXPECT_EQ(added["tdate"].date(), QDate(2026, 3, 12));
}

TEST_F(PlantBooks, AFurtherLineIsCopiedFromTheLineAsStoredNotAsReadBefore)
{
    DocumentTable log(ws, local::sengsan, "SENGSAN");
    log.setCurrent(3);
    // A second view of the same file plays another writer: what it stores is not yet in log, whose
    // reading still has 3 m³ and a U2 of 0.
    DocumentTable beside(ws, local::sengsan, "SENGSAN");
    beside.setCurrent(3);
    beside.store({{"m3", 4}, {"U2", 1550}});
    yun_input1(log);
    const TableRow added = *log.currentRow();
    EXPECT_EQ(added["m3"].number(), 4);
    EXPECT_EQ(added["U2"].number(), 1550);
    EXPECT_EQ(added["no"].integer(), 2);

    // At this point log stands on the copy just made, 2026031301/2. The other view deletes that
    // line, so the next copy has nothing to be made from.
    beside.markDeleted(
        [](const TableRow &row) { return row["docuno"].text() == "2026031301" && row["no"].integer() == 2; });
    EXPECT_THROW(yun_input1(log), Refusal) << "the line is gone";
    // The four lines of the start: the deleted copy is not counted and the refused call has added
    // nothing.
    EXPECT_EQ(stored().rowCount(), 4);

    DocumentTable empty(ws, local::sengsan, "SENGSAN");
    // Without a current line the call returns quietly instead of refusing.
    empty.setCurrent(std::nullopt);
    yun_input1(empty);
    EXPECT_EQ(stored().rowCount(), 4) << "no line, no copy";
}

class PlantFrame : public PlantBooks
{
protected:
    PlantFrame()
    {
        // Records the name and arguments instead of opening a window, and reports success by true.
        ws.openByName = [this](const QString &name, QWidget *, const Record &arguments) {
            opened.emplace_back(name, arguments);
            return true;
        };
    }

    std::vector<std::pair<QString, Record>> opened;
    // The base fixture has stored the log before this member is built, so the screen finds its
    // four lines.
    TestPlant screen{ws};
};

TEST_F(PlantFrame, OpensOnTheLastLineWhoseDateIsTheWorkingDay)
{
    open(screen);
    EXPECT_EQ(screen.windowTitle(), "생산일보/월보");
    EXPECT_EQ(textOf(screen, "서류번호"), "2026031301");
    EXPECT_EQ(textOf(screen, "TDATE"), "2026.03.13");
    EXPECT_EQ(textOf(screen, "Embossedfield61"), "3.00");
    EXPECT_EQ(screen.ssdate(), QDate(2026, 3, 13));
    EXPECT_FALSE(find<QCheckBox>(screen, "Check1").isChecked());
    EXPECT_EQ(shownRows(find<QTableView>(screen, "Sengsan")).size(), 4);
    EXPECT_TRUE(find<QTableView>(screen, "Sengsan").hasFocus());
    EXPECT_GT(screen.recomputed, 0);
    EXPECT_EQ(ws.finame, "SENGSAN");

    click(screen, "|<-");
    EXPECT_EQ(textOf(screen, "TDATE"), "2026.03.12");
    EXPECT_EQ(screen.ssdate(), QDate(2026, 3, 13)) << "a move leaves the working day";
}

TEST_F(PlantFrame, ABoxStoresIntoTheCurrentLineAndRecomputes)
{
    open(screen);
    // Opening has recomputed already, so only the increase counts.
    const int before = screen.recomputed;
    fill(screen, "Embossedfield4", "1520");
    press(Qt::Key_Tab);
    EXPECT_EQ(stored()[3]["U4"].number(), 1520);
    EXPECT_GT(screen.recomputed, before);
}

TEST_F(PlantFrame, ContinuedEntryAddsALineOfTheDocumentAndMovesToIt)
{
    open(screen);
    click(screen, "연속입력");
    EXPECT_EQ(numbersAndLines().last(), "2026031301/2");
    // The line copied has a U2 of 0, which the copy turns into the assumed 1500; the box shows it
    // with a thousands separator.
    EXPECT_EQ(stored()[4]["U2"].number(), 1500);
    EXPECT_EQ(textOf(screen, "Embossedfield3"), "1,500");
    EXPECT_EQ(shownRows(find<QTableView>(screen, "Sengsan")).size(), 5);
    EXPECT_TRUE(find<QTableView>(screen, "Sengsan").hasFocus());
}

TEST_F(PlantFrame, ANewDocumentIsTodaysNextOneDatedToday)
{
    localTable(ws, local::sengsan).change([](DbaseTable &log) {
        // The number says the 16th, the date the 12th. The new document becomes 2026031602, so the
        // count goes by the day in the number and not by tdate.
        log.append(line("2026031601", 4, {2026, 3, 12}));
    });
    open(screen);
    click(screen, "|<-");
    click(screen, "입력");
    EXPECT_EQ(textOf(screen, "서류번호"), "2026031602");
    EXPECT_EQ(textOf(screen, "TDATE"), "2026.03.16");
    EXPECT_EQ(stored()[5]["no"].integer(), 5) << "after the last line of the log";
    EXPECT_EQ(screen.ssdate(), QDate(2026, 3, 13)) << "the working day stays";
}

TEST_F(PlantFrame, F1InTheDateOpensTheShipmentImportOnTheDocumentAndWorkingDay)
{
    open(screen);
    // Moves to the first document while the working day stays the 13th; the two arguments below
    // then come from different days and cannot be mistaken for each other.
    click(screen, "|<-");
    find<DateBox>(screen, "TDATE").setFocus();
    press(Qt::Key_F1);
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_EQ(opened[0].first, "출하");
    EXPECT_EQ(opened[0].second["ddocuno"].text(), "2026031201");
    EXPECT_EQ(opened[0].second["ssdate"].date(), QDate(2026, 3, 13));
    EXPECT_TRUE(office.messages.take().isEmpty());
}

TEST_F(PlantFrame, AViewOnlyDateBoxTellsSoAndTakesNoKey)
{
    mapLaboratoryDrive(ws, "Y");
    shareDataOn(ws, 'H');
    open(screen);
    auto &date = find<DateBox>(screen, "TDATE");
    date.setFocus();
    for (const Qt::Key key : {Qt::Key_1, Qt::Key_Up, Qt::Key_F1, Qt::Key_Delete})
        press(key);
    // Shift alone changes nothing in the box and stays silent, so five keys give four messages.
    press(Qt::Key_Shift);
    EXPECT_EQ(office.messages.take(), QStringList(4, "여기서는 조회만 할 수 있습니다!!"));
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(date.text(), "2026.03.13");
    press(Qt::Key_Tab);
    EXPECT_EQ(office.messages.take(), QStringList({"여기서는 조회만 할 수 있습니다!!"}));
    EXPECT_FALSE(date.hasFocus()) << "a key that leaves still leaves";
    EXPECT_EQ(stored()[3]["tdate"].date(), QDate(2026, 3, 13));
}

TEST_F(PlantFrame, EachPageShownIsTold)
{
    open(screen);
    auto &pages = find<QTabWidget>(screen, "PF");
    pages.setCurrentIndex(1);
    pages.setCurrentIndex(0);
    // Only the changes are told: page 0, shown on opening, is not in the list before them.
    EXPECT_EQ(screen.shownPages, std::vector<int>({1, 0}));
}

} // namespace
} // namespace jaje
