/*
 * Drives the lines grid of the statement screen and checks that the stored lines, the statement's
 * header and the total boxes follow it. Grid1 lists the statements and Grid2 the lines of the
 * current one. Leaving a cell stores the lines at once, without a closing question, and that move
 * also takes out the marked lines. A store that fails or meets lines changed elsewhere writes
 * nothing and leaves the edit on the screen, where the next move offers it again.
 */
#include "platform/sql/connection.h"
#include "platform/ui/grid.h"
#include "sales/statement_lines.h"
#include "sales/statement_screen.h"
#include "statement_books.h"
#include "support/clerk.h"
#include "support/drive_table.h"
#include "support/printers.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QTest>

#include <gmock/gmock.h>

namespace jaje {
namespace {

using namespace clerk;
using testing::ElementsAre;

const QDate march(2026, 3, 1);
constexpr int priceColumn = 7;
constexpr int quantityColumn = 8;

// The Right key makes the grid leave the cell as a clerk would; on a quantity this applies the
// price even when nothing was typed.
void leaveCell(Grid &grid, int row, int column)
{
    grid.setFocus();
    grid.setCurrentIndex(grid.model()->index(row, column));
    press(Qt::Key_Right);
    settle();
}

void clickMark(Grid &grid, int row)
{
    // The header's viewport, not the header itself, receives the mouse. sectionViewportPosition
    // allows for scrolling, and the 4 pixels put the click inside the row's section.
    QWidget *marks = grid.verticalHeader()->viewport();
    QTest::mouseClick(marks, Qt::LeftButton, {},
                      QPoint(4, grid.verticalHeader()->sectionViewportPosition(row) + 4));
    settle();
}

// Quantity, price, amount and VAT of each line as the grid shows them.
QStringList figures(const Grid &grid)
{
    QStringList rows;
    for (const QString &row : shownRows(grid)) {
        const QStringList cells = row.split(u'|');
        rows << QStringList{cells[quantityColumn], cells[priceColumn], cells[9], cells[10]}.join(u'|');
    }
    return rows;
}

class LinesGrid : public OfficeOnEngine
{
protected:
    LinesGrid() { furnishStatements(office); }

    // Kept apart from the constructor, because a test may have to prepare the workstation first,
    // as the view-only test does.
    void openScreen()
    {
        screen = std::make_unique<명세서>(ws, nullptr);
        open(*screen);
        list = &find<Grid>(*screen, "Grid1");
        grid = &find<Grid>(*screen, "Grid2");
    }

    void choose(int row)
    {
        list->setFocus();
        list->setCurrentIndex(list->model()->index(row, 0));
        settle();
    }

    QStringList totals()
    {
        return {textOf(*screen, "수량"), textOf(*screen, "금액"), textOf(*screen, "세액")};
    }

    // Owns the screen; both grid pointers below lead into it and are valid no longer than it is.
    std::unique_ptr<명세서> screen;
    Grid *list = nullptr;
    Grid *grid = nullptr;
};
ON_BOTH_ENGINES(LinesGrid);

TEST_P(LinesGrid, AQuantityLeftSplitsAmountAndVatByTheLinesClassAndTheHeaderFollowsTheLines)
{
    openScreen();
    ASSERT_THAT(figures(*grid), ElementsAre("10.00|55,000|500,000|50,000", "2.00|55,000|100,000|10,000"));

    // Class 2 holds its VAT: 6 × 55,000 = 330,000, of which 330,000 / 11 = 30,000.
    typeIn(*grid, 0, quantityColumn, "6");
    EXPECT_THAT(figures(*grid), ElementsAre("6.00|55,000|300,000|30,000", "2.00|55,000|100,000|10,000"));
    EXPECT_THAT(totals(), ElementsAre("8.00", "400,000", "40,000"));
    // 6 + 2 = 8 is in the books while the screen is still open.
    EXPECT_THAT(statementsOf(ws, march),
                ElementsAre("1|200001|청구|8|400000|40000|1", "2|100001|영수|3|180000|18000|4"));

    // A new price alone changes neither figure; passing through the quantity applies it:
    // 2 × 66,000 = 132,000, of which 12,000 VAT.
    typeIn(*grid, 1, priceColumn, "66000");
    EXPECT_THAT(figures(*grid)[1], "2.00|66,000|100,000|10,000");
    // Nothing is typed here: leaving the unchanged quantity is enough to apply the 66,000.
    leaveCell(*grid, 1, quantityColumn);
    EXPECT_THAT(figures(*grid)[1], "2.00|66,000|120,000|12,000");
    EXPECT_THAT(linesOfStatement(ws, march, 1),
                ElementsAre("1|200001|6|55000|300000|30000", "2|200001|2|66000|120000|12000"));
    EXPECT_THAT(totals(), ElementsAre("8.00", "420,000", "42,000"));

    // Any other class adds the tenth: 10 × 55,000 = 550,000 and 55,000.
    choose(1);
    // The price goes first, since leaving the quantity afterwards is what applies it.
    typeIn(*grid, 0, priceColumn, "55000");
    typeIn(*grid, 0, quantityColumn, "10");
    EXPECT_THAT(figures(*grid), ElementsAre("10.00|55,000|550,000|55,000"));
    EXPECT_THAT(statementsOf(ws, march)[1], "2|100001|영수|10|550000|55000|4");
    // An amount typed into its own cell stays as typed.
    typeIn(*grid, 0, 9, "540000");
    EXPECT_THAT(statementsOf(ws, march)[1], "2|100001|영수|10|540000|55000|4");
}

TEST_P(LinesGrid, MarkedLinesLeaveTheStatementAtTheNextMoveAndAMarkTakenBackStays)
{
    openScreen();
    grid->setFocus();
    press(Qt::Key_T, Qt::ControlModifier); // the first line
    // Two clicks cancel out, while the key's mark on the first line stays.
    clickMark(*grid, 1);
    clickMark(*grid, 1); // taken back
    EXPECT_EQ(grid->model()->headerData(0, Qt::Vertical).toString(), "■");
    EXPECT_EQ(grid->model()->headerData(1, Qt::Vertical).toString(), "");
    EXPECT_THAT(linesOfStatement(ws, march, 1), testing::SizeIs(2)) << "stored at the next move only";

    clickMark(*grid, 1);
    // Both lines are marked by now. The move takes them out, but the statement itself remains,
    // with its customer and kind and with zero figures.
    leaveCell(*grid, 0, 3);
    EXPECT_THAT(linesOfStatement(ws, march, 1), testing::IsEmpty());
    EXPECT_THAT(statementsOf(ws, march)[0], "1|200001|청구|0|0|0|1");
    EXPECT_THAT(totals(), ElementsAre("0.00", "0", "0"));
    EXPECT_THAT(shownRows(*grid), testing::IsEmpty());
}

TEST_P(LinesGrid, AFigureTooLargeForItsMaskCannotBeTyped)
{
    openScreen();
    for (const auto &[column, text] :
         {std::pair(quantityColumn, "12345"), {9, "12345678901"}, {10, "1234567890"}})
        typeIn(*grid, 0, column, text);
    EXPECT_THAT(figures(*grid)[0], "10.00|55,000|500,000|50,000");
    EXPECT_THAT(linesOfStatement(ws, march, 1)[0], "1|200001|10|55000|500000|50000");
}

TEST_P(LinesGrid, AStoreThatFailsOrFindsTheLinesChangedElsewhereKeepsTheEditOnScreenAndTheBooksAsTheyWere)
{
    openScreen();
    const QStringList before = statementsOf(ws, march);
    office.messages.take();
    // The 4 counts statements, so it has to change when the store comes to send more or fewer of
    // them before that removal.
    statementFaults().failNth(4); // the removal of the old lines, inside the store's transaction
    typeIn(*grid, 0, quantityColumn, "6");
    // Zero switches the fault off, so the later store gets as far as its own check.
    statementFaults().failNth(0);
    EXPECT_THAT(office.messages.take(), testing::Not(testing::IsEmpty()));
    EXPECT_THAT(figures(*grid)[0], "6.00|55,000|300,000|30,000");
    EXPECT_EQ(statementsOf(ws, march), before);
    EXPECT_THAT(linesOfStatement(ws, march, 1)[0], "1|200001|10|55000|500000|50000");

    // Meanwhile another workstation takes the second line away.
    const auto other = office.startWorkstation();
    EditBuffer elsewhere(linesOf(*other, {march, 1}));
    elsewhere.setDeleted(1, true);
    storeLines(*other, {march, 1}, elsewhere);

    // This move offers the kept edit again. It is refused now because the stored lines are no
    // longer those that were loaded.
    leaveCell(*grid, 0, 1);
    EXPECT_THAT(office.messages.take(),
                ElementsAre("다른 곳에서 이 명세서가 바뀌었습니다. 다시 불러오십시오."));
    EXPECT_THAT(figures(*grid)[0], "6.00|55,000|300,000|30,000") << "the clerk's edit stays";
    EXPECT_THAT(linesOfStatement(ws, march, 1), ElementsAre("1|200001|10|55000|500000|50000"));
}

TEST_P(LinesGrid, OnAViewOnlyWorkstationTheLinesCannotBeChanged)
{
    mapLaboratoryDrive(ws, "Y");
    openScreen();
    typeIn(*grid, 0, quantityColumn, "6");
    grid->setFocus();
    press(Qt::Key_T, Qt::ControlModifier);
    // The cell still shows the old figure, so the edit is refused in the grid and not just at the
    // store.
    EXPECT_THAT(figures(*grid)[0], "10.00|55,000|500,000|50,000");
    EXPECT_EQ(grid->model()->headerData(0, Qt::Vertical).toString(), "");
    EXPECT_THAT(linesOfStatement(ws, march, 1), testing::SizeIs(2));
}

TEST_P(LinesGrid, ACaptionClickMarksTheSerialOrThePriceAndOrdersNothing)
{
    openScreen();
    // Starting on row 1 tells a caption that moves the cursor from one that does not: the serial
    // leaves it there, the price sends it to row 0.
    grid->setCurrentIndex(grid->model()->index(1, 2));
    emit grid->horizontalHeader()->sectionClicked(0);
    emit grid->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(grid->currentIndex().row(), 1);
    EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(),
              QColor(Qt::red));
    emit grid->horizontalHeader()->sectionClicked(priceColumn);
    EXPECT_EQ(grid->currentIndex().row(), 0);
    // An invalid value means no colour of its own: marking the price has taken the mark off the
    // serial.
    EXPECT_FALSE(grid->model()->headerData(0, Qt::Horizontal, Qt::ForegroundRole).isValid());
    EXPECT_THAT(figures(*grid), ElementsAre("10.00|55,000|500,000|50,000", "2.00|55,000|100,000|10,000"));
}

} // namespace
} // namespace jaje
