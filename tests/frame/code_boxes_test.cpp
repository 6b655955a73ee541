/*
 * Tests the item code boxes of a report screen on each engine: a key opens a list of items, and
 * the picked row's code lands in the box. The report itself has an empty rule, as no test runs it.
 */
#include "frame/report_screen.h"
#include "support/clerk.h"
#include "support/office.h"

#include <gmock/gmock.h>

namespace jaje {
namespace {

using testing::ElementsAre;

// A report screen with nothing to report, for its code boxes.
class CodeReport : public ReportScreen
{
public:
    CodeReport(Workstation &ws, const RangeDefinition &range)
        : ReportScreen(ws,
                       {.name = "코드시험",
                        .title = "코드시험",
                        .range = range,
                        .kindBoxes = KindBoxes::None,
                        .views = {{"전체", "코드시험"}},
                        .order = OrderOption::None,
                        .columns = {{"코드", "코드"}},
                        .rule = [](Workstation &, const Selection &) { return Table({{"코드"}}); }},
                       nullptr)
    {
        arrange();
    }
};

class CodeBoxes : public testing::TestWithParam<Engine>
{
protected:
    // Runs after the members are built, so the screen exists before the items do. That works
    // because the list is read when the key is pressed.
    CodeBoxes()
    {
        office.store("jego110",
                     {{{"k1_code1", "01"}, {"k1_code2", "01"}, {"k1_code3", "0001"}, {"k1_inven", "시멘트"}},
                      {{"k1_code1", "01"}, {"k1_code2", "02"}, {"k1_code3", "0001"}, {"k1_inven", "모래"}}});
    }

    Office office{GetParam()};
    Workstation &ws = office.ws;
    CodeReport screen{ws, RangeDefinition::items()};
};
ON_BOTH_ENGINES(CodeBoxes);

TEST_P(CodeBoxes, EnterOrF1TakesTheCodeFromTheList)
{
    clerk::open(screen);
    // Refilling the box on each pass replaces the full code that the previous key left there.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_F1}) {
        clerk::fill(screen, "끝코드", "01");
        // The handler has to be set before the key is pressed below, since that press opens the
        // list it works.
        clerk::inNextWindow([](QWidget &list) {
            EXPECT_THAT(clerk::shownRows(clerk::find<QTableView>(list, "grid1")),
                        ElementsAre("01010001|시멘트", "01020001|모래"));
            // Down moves from the first row to the second, whose parts 01, 02 and 0001 join to
            // 01020001.
            clerk::press(Qt::Key_Down);
            clerk::press(Qt::Key_Return);
        });
        clerk::press(key);
        EXPECT_EQ(clerk::textOf(screen, "끝코드"), "01020001");
    }
}

TEST_P(CodeBoxes, AFailedReadIsShownAndTheBoxKeepsItsText)
{
    clerk::open(screen);
    // Dropped after the screen has opened, so that the read behind F1 is the one that fails.
    ws.nhnd().execute("DROP TABLE jego110");
    clerk::fill(screen, "시작코드", "0101");
    clerk::press(Qt::Key_F1);
    EXPECT_EQ(clerk::textOf(screen, "시작코드"), "0101");
    EXPECT_EQ(office.messages.take().size(), 1);
}

} // namespace
} // namespace jaje
