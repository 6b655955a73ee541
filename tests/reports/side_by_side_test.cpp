/*
 * Opens two screens on one workstation and checks that what is written through one, or straight
 * into the tables, appears in the other without the clerk asking for it. Each test notes a grid's
 * state, writes, lets pending events run and reads the grid again. The current row has to stay on
 * its record and not on its index, so the written records are chosen to sort above it. Both tests
 * run on both engines.
 */
#include "platform/ui/date_box.h"
#include "platform/ui/grid.h"
#include "purchase_books.h"
#include "reports/report_screens.h"
#include "slips/slip_screen.h"
#include "support/clerk.h"
#include "workstation/data_access.h"

#include <QApplication>

#include <gmock/gmock.h>

namespace jaje {
namespace {

using namespace clerk;

using SideBySide = testing::TestWithParam<Engine>;

// By keyboard, on the screen's work date: the supplier by its search box, its default item, two of it.
void registerASlipOf한일건재(QWidget &slips)
{
    fill(slips, "Text3", "한일");
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    type("2");
    press(Qt::Key_Tab);
    press(Qt::Key_F2);
}
ON_BOTH_ENGINES(SideBySide);

// The unpaid amounts of 한일건재 stay open while a clerk registers a slip of that supplier in the slip
// screen.
TEST_P(SideBySide, AListShowsASlipRegisteredInAnotherWindowAndStaysOnItsRow)
{
    Office office(GetParam());
    books::storePurchases(office);
    거래처수불상세 unpaid(office.ws, nullptr);
    open(unpaid);
    fill(unpaid, "시작코드", "0002");
    fill(unpaid, "끝코드", "0002");
    find<DateBox>(unpaid, "시작일자").setValue({2025, 3, 10});
    find<DateBox>(unpaid, "끝일자").setValue({2025, 3, 20});
    press(Qt::Key_F2);
    Grid &list = find<Grid>(unpaid, "Grid1");
    // Reads the grid afresh at each call and keeps the part before the first bar, so it serves
    // both before and after the slip.
    const auto days = [&] {
        QStringList shown;
        for (const QString &row : shownRows(list))
            shown << row.section(u'|', 0, 0);
        return shown;
    };
    ASSERT_THAT(days(), testing::ElementsAre("2023.03.01", "2025.02.20", "2025.03.10", "2025.03.14"));
    // Row 3 is 2025.03.14, the last one. The slip of 12 March sorts in just above it, so this
    // record must end on row 4 and still be current.
    list.setCurrentRow(3);

    전표입력1 slips(office.ws, nullptr);
    open(slips);
    find<DateBox>(slips, "txt작업일자").setFocus();
    find<DateBox>(slips, "txt작업일자").setValue({2025, 3, 12});
    registerASlipOf한일건재(slips);
    QApplication::processEvents();

    EXPECT_THAT(days(),
                testing::ElementsAre("2023.03.01", "2025.02.20", "2025.03.10", "2025.03.12", "2025.03.14"));
    // The next statement dereferences current(), so a lost row has to stop the test here.
    ASSERT_TRUE(list.current());
    EXPECT_EQ(shownRows(list).at(list.current()->index()).section(u'|', 0, 0), "2025.03.14")
        << "the clerk stays on the row he was on, which has moved down";
    slips.close();
    unpaid.close();
}

TEST_P(SideBySide, TheSlipScreenFollowsSlipsAndItemsWrittenElsewhere)
{
    Office office(GetParam());
    books::storePurchases(office);
    전표입력1 beside(office.ws, nullptr);
    open(beside);
    Grid &items = find<Grid>(beside, "Grid2");
    const int itemsBefore = items.rows().rowCount();
    items.setCurrentRow(1);
    const QString itemOnRow = shownRows(items).at(1);

    전표입력1 slips(office.ws, nullptr);
    open(slips);
    registerASlipOf한일건재(slips);
    // Codes 00, 00 and 0001 put the item at the head of the list, so the record noted on row 1 has
    // to be found on row 2.
    insertRow(office.ws, "jego110",
              {{"k1_code1", "00"},
               {"k1_code2", "00"},
               {"k1_code3", "0001"},
               {"k1_inven", "가장 앞의 품목"},
               {"법인코드", office.ws.V_법인코드},
               {"공장코드", office.ws.V_공장코드}});
    QApplication::processEvents();

    EXPECT_EQ(shownRows(find<Grid>(beside, "Grid3")), shownRows(find<Grid>(slips, "Grid3")));
    // Two empty grids would also be equal; the count proves that the slip is there.
    EXPECT_EQ(shownRows(find<Grid>(beside, "Grid3")).size(), 1);
    EXPECT_EQ(items.rows().rowCount(), itemsBefore + 1);
    ASSERT_TRUE(items.current());
    EXPECT_EQ(shownRows(items).at(items.current()->index()), itemOnRow) << "the new item came before it";
    slips.close();
    beside.close();
}

} // namespace
} // namespace jaje
