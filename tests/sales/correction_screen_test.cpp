/*
 * Opens the screen that corrects one issued statement, edits its lines in the grid and compares
 * what is shown with what the books hold afterwards. Edits stay in the screen until the closing
 * question is answered with yes; a no keeps the screen open and Escape drops it, both without
 * writing. The write-back is refused when another workstation has changed the lines or when this
 * one may only view. Lookups and the split into amount and VAT run when a cell is left, so the
 * tests move through cells and do not just set values.
 */
#include "frame/catalogue.h"
#include "platform/ui/grid.h"
#include "sales/correction_screen.h"
#include "sales/statement_lines.h"
#include "sales/statement_screen.h"
#include "statement_books.h"
#include "support/clerk.h"
#include "support/drive_table.h"
#include "support/printers.h"
#include "workstation/data_access.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>

#include <gmock/gmock.h>

namespace jaje {
namespace {

using namespace clerk;
using testing::ElementsAre;

const QDate march(2026, 3, 1);
const QDate february(2026, 2, 1);
constexpr int customerColumn = 1;
constexpr int specificationColumn = 5;
constexpr int priceColumn = 7;
constexpr int quantityColumn = 8;
constexpr int kindColumn = 14;

// Moving the current cell leaves the old one, which starts its lookup or calculation; settle()
// follows so that the results are there when the grid is read.
void moveTo(Grid &grid, int row, int column)
{
    grid.setCurrentIndex(grid.model()->index(row, column));
    settle();
}

// Sale date, customer, specification, price, quantity, amount, VAT and their sum, and the kind, as shown.
QStringList shown(const Grid &grid)
{
    QStringList rows;
    for (const QString &row : shownRows(grid)) {
        const QStringList cells = row.split(u'|');
        // mid(7, 5) takes columns 7 to 11, so a row comes out as nine fields: 0, 1, 5, 7 to 11 and
        // 14.
        rows << (QStringList{cells[0], cells[customerColumn], cells[specificationColumn]} +
                 cells.mid(priceColumn, 5) + QStringList{cells[kindColumn]})
                    .join(u'|');
    }
    return rows;
}

class CorrectionScreen : public OfficeOnEngine
{
protected:
    CorrectionScreen() { furnishStatements(office); }

    // The screen has no parent and deletes itself when it closes; afterwards the QPointer is null
    // and grid must not be used any more. Messages raised while opening are dropped, so a later
    // take() holds those of the test's own steps.
    명세서수정 &openFor(QDate issued, int serial)
    {
        screen = new 명세서수정(ws, nullptr, {{"serial", serial}, {"v_d31_date", issued}});
        screen->setAttribute(Qt::WA_DeleteOnClose);
        open(*screen);
        grid = &find<Grid>(*screen, "Grid1");
        office.messages.take();
        return *screen;
    }

    // The answer has to be in place before the click, because the question is asked during it.
    // Assigning the list also throws away answers left over from before.
    void closeWith(Answer answer)
    {
        office.messages.answers = {answer};
        find<QPushButton>(*screen, "Command1").click();
        settle();
    }

    QPointer<명세서수정> screen;
    Grid *grid = nullptr;
};
ON_BOTH_ENGINES(CorrectionScreen);

TEST_P(CorrectionScreen, ItCorrectsTheStatementOfItsOwnIssueMonthWhateverTheWorkMonth)
{
    openFor(QDate(2026, 2, 15), 1);
    typeIn(*grid, 0, quantityColumn, "2"); // class 1: 2 × 58,000 = 116,000 and 11,600
    EXPECT_THAT(shown(*grid), ElementsAre("1|100001|0101|58,000|2.00|116,000|11,600|127,600|청구"));
    closeWith(Answer::Yes);

    EXPECT_THAT(office.messages.take(), ElementsAre(" 종료하시겠습니까?"));
    EXPECT_TRUE(screen.isNull()) << "closed after writing back";
    // 15 February is found under the first day of its month. The last field is d_gubun, which the
    // write-back sets to 2; the March statement with the same serial 1 keeps its 1.
    EXPECT_THAT(statementsOf(ws, february), ElementsAre("1|100001|청구|2|116000|11600|2"));
    EXPECT_THAT(statementsOf(ws, march)[0], "1|200001|청구|12|600000|60000|1");
    EXPECT_THAT(linesOfStatement(ws, march, 1), testing::SizeIs(2));
}

TEST_P(CorrectionScreen, PricesOfPublicCustomersHoldTheirVatAndEscLeavesTheBooksAsTheyWere)
{
    openFor(QDate(2026, 3, 15), 1);
    // 1.5 × 51,000 = 76,500: VAT 6,954.55 → 6,955, amount 69,545. 2.5 × 50,500 = 126,250: 11,477 and 114,773.
    typeIn(*grid, 0, priceColumn, "51000");
    EXPECT_THAT(shown(*grid)[0], "1|200001|0101|51,000|10.00|500,000|50,000|550,000|청구") << "a price alone";
    typeIn(*grid, 0, quantityColumn, "1.5");
    typeIn(*grid, 1, priceColumn, "50500");
    moveTo(*grid, 1, quantityColumn);
    moveTo(*grid, 1, quantityColumn + 1); // passing through the quantity applies the price
    // Passing through has already priced the line at 2 × 50,500; leaving the new quantity works
    // both figures out again from 2.5.
    typeIn(*grid, 1, quantityColumn, "2.5");
    EXPECT_THAT(shown(*grid), ElementsAre("1|200001|0101|51,000|1.50|69,545|6,955|76,500|청구",
                                          "2|200001|0101|50,500|2.50|114,773|11,477|126,250|청구"));

    closeWith(Answer::No);
    EXPECT_FALSE(screen.isNull());
    EXPECT_EQ(shown(*grid)[1], "2|200001|0101|50,500|2.50|114,773|11,477|126,250|청구") << "edits stay";
    grid->setFocus();
    press(Qt::Key_Escape);
    EXPECT_TRUE(screen.isNull());
    EXPECT_THAT(statementsOf(ws, march)[0], "1|200001|청구|12|600000|60000|1");
    EXPECT_THAT(linesOfStatement(ws, march, 1),
                ElementsAre("1|200001|10|55000|500000|50000", "2|200001|2|55000|100000|10000"));
}

TEST_P(CorrectionScreen, TheHeaderTakesTheCurrentLinesCustomerTheFirstLinesKindAndTheUnmarkedLinesTotals)
{
    openFor(QDate(2026, 3, 15), 1);
    // The second line is copied past the end, with its line number; 복사 numbers its copy one above the
    // highest line that is not marked.
    grid->setFocus();
    moveTo(*grid, 1, 2);
    press(Qt::Key_Down);
    EXPECT_THAT(shown(*grid)[2], "2|200001|0101|55,000|2.00|100,000|10,000|110,000|청구");
    // The marked copy does not count in the header and is not stored: with it the quantity would
    // be 16 instead of 14.
    grid->toggleDeleted(2);
    click(*screen, "복  사");
    EXPECT_THAT(shown(*grid)[3], "3|200001|0101|55,000|2.00|100,000|10,000|110,000|청구");
    grid->model()->setData(grid->model()->index(0, kindColumn), "영수");
    typeIn(*grid, 3, customerColumn, "1"); // looked up as it is left: 100001
    moveTo(*grid, 3, customerColumn + 1);
    EXPECT_THAT(shown(*grid)[3], "3|100001|0101|55,000|2.00|100,000|10,000|110,000|청구");
    closeWith(Answer::Yes);

    // Lines 1, 2 and the copy: 10 + 2 + 2 = 14; 500,000 + 100,000 + 100,000; 50,000 + 10,000 + 10,000.
    EXPECT_THAT(statementsOf(ws, march)[0], "1|100001|영수|14|700000|70000|2");
    EXPECT_THAT(linesOfStatement(ws, march, 1),
                ElementsAre("1|200001|10|55000|500000|50000", "2|200001|2|55000|100000|10000",
                            "3|100001|2|55000|100000|10000"));
}

TEST_P(CorrectionScreen, KindsThreeAndFiveStayWhileAnyOtherBecomesACorrection)
{
    for (const auto &[kind, after] : {std::pair("4", "2"), {"", "2"}, {"3", "3"}, {"5", "5"}}) {
        // Each round sets the stored kind anew, since the round before has written its own result
        // there.
        updateRows(ws, headerTable, {{"d_gubun", kind}}, Sql("d52_si = 2"));
        openFor(QDate(2026, 3, 15), 2);
        closeWith(Answer::Yes);
        // The kind follows the first line, which is 청구.
        EXPECT_EQ(statementsOf(ws, march)[1], QString("2|100001|청구|3|180000|18000|") + after) << kind;
    }
}

TEST_P(CorrectionScreen, LookupsTakeTheFirstCodeThatBeginsSoOrOpenTheirListAndRunBeforeTheClosingQuestion)
{
    openFor(QDate(2026, 3, 15), 1);
    grid->setFocus();
    moveTo(*grid, 0, customerColumn);
    grid->model()->setData(grid->model()->index(0, customerColumn), "");
    moveTo(*grid, 0, customerColumn + 1);
    EXPECT_TRUE(shown(*grid)[0].startsWith("1|100001|"))
        << shown(*grid)[0].toStdString() << "an empty code takes the first customer";

    typeIn(*grid, 0, specificationColumn, "1");
    moveTo(*grid, 0, specificationColumn + 1);
    EXPECT_TRUE(shown(*grid)[0].startsWith("1|100001|1001|")) << shown(*grid)[0].toStdString();
    // The move asked for column 6, but the finished lookup takes the cursor on to the price.
    EXPECT_EQ(grid->currentIndex().column(), priceColumn);

    // No code begins so: the list of every specification, taken where it is closed.
    inNextWindow([](QWidget &list) {
        EXPECT_EQ(list.windowTitle(), ">  배 합 명 자료  <");
        // One Down goes from the first specification to the second, 0102, and Escape closes the
        // list with that row taken.
        press(Qt::Key_Down);
        press(Qt::Key_Escape);
    });
    // No move leaves this cell: pressing the closing button runs its lookup first, so the handler
    // for the list had to be registered before.
    typeIn(*grid, 1, specificationColumn, "7");
    closeWith(Answer::No);
    EXPECT_TRUE(shown(*grid)[1].startsWith("2|200001|0102|")) << shown(*grid)[1].toStdString();
}

TEST_P(CorrectionScreen, AWriteBackOverLinesChangedElsewhereIsRefusedAndTheEditsStay)
{
    openFor(QDate(2026, 3, 15), 1);
    typeIn(*grid, 0, quantityColumn, "6");
    const auto other = office.startWorkstation();
    EditBuffer elsewhere(linesOf(*other, {march, 1}));
    // Changes the quantity alone, so the books then hold 3 beside the old amount of 100,000. That
    // line shows below whose version survived.
    elsewhere.set(1, "d31_qty", 3);
    storeLines(*other, {march, 1}, elsewhere);

    closeWith(Answer::Yes);
    EXPECT_THAT(
        office.messages.take(),
        ElementsAre(" 종료하시겠습니까?", "다른 곳에서 이 명세서가 바뀌었습니다. 다시 불러오십시오."));
    ASSERT_FALSE(screen.isNull());
    // 6 × 55,000 = 330,000 splits into 300,000 and 30,000 VAT; the screen has it, the books do
    // not.
    EXPECT_EQ(shown(*grid)[0], "1|200001|0101|55,000|6.00|300,000|30,000|330,000|청구");
    EXPECT_THAT(linesOfStatement(ws, march, 1),
                ElementsAre("1|200001|10|55000|500000|50000", "2|200001|3|55000|100000|10000"));
    // The refused screen is still open and the QPointer does not own it; closing it makes it
    // delete itself.
    screen->reject();
}

TEST_P(CorrectionScreen, OnAViewOnlyWorkstationItWritesNothingBack)
{
    mapLaboratoryDrive(ws, "Y");
    openFor(QDate(2026, 3, 15), 1);
    typeIn(*grid, 0, quantityColumn, "6");
    closeWith(Answer::Yes);
    // The refusal comes as a second message, after the closing question was answered with yes.
    EXPECT_THAT(office.messages.take(), ElementsAre(" 종료하시겠습니까?", "여기서는 조회만 됩니다!"));
    EXPECT_THAT(statementsOf(ws, march)[0], "1|200001|청구|12|600000|60000|1");
    screen->reject();
}

TEST_P(CorrectionScreen, OneStandsBesideTheStatementScreenAboveItAndClosesBeforeIt)
{
    // The catalogue is captured by reference and declared before the statement screen, so it
    // outlives that screen. OneModeless makes the second click below end with one window instead
    // of two.
    Catalogue catalogue(ws);
    catalogue.add<명세서수정>("명세서수정", Modality::OneModeless);
    ws.openByName = [&](const QString &name, QWidget *parent, const Record &arguments) {
        return catalogue.open(name, parent, arguments);
    };
    auto statements = std::make_unique<명세서>(ws, nullptr);
    open(*statements);
    click(*statements, "명세서 수정");
    click(*statements, "명세서 수정");
    const auto opened = [] {
        QList<QWidget *> found;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->objectName() == "명세서수정")
                found << window;
        }
        return found;
    };
    ASSERT_EQ(opened().size(), 1);
    const QPointer<QWidget> correction = opened()[0];
    EXPECT_TRUE(correction->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(static_cast<QDialog *>(correction.data())->isModal());

    // The statement screen stays usable, and follows the write-back through the books' notice.
    // The clerk's keys would go to the modal statement screen under the test's hand; the cell takes them.
    auto &lines = find<Grid>(*correction, "Grid1");
    lines.model()->setData(lines.model()->index(0, quantityColumn), "6");
    office.messages.answers = {Answer::Yes};
    find<QPushButton>(*correction, "Command1").click();
    settle();
    EXPECT_TRUE(shownRows(find<Grid>(*statements, "Grid2"))[0].contains("|6.00|300,000|30,000|"))
        << shownRows(find<Grid>(*statements, "Grid2"))[0].toStdString();
    // The list row takes the new sums: 6 + 2 = 8, 300,000 + 100,000 and 30,000 + 10,000.
    EXPECT_TRUE(shownRows(find<Grid>(*statements, "Grid1"))[0].contains("|8.00|400,000|40,000|"))
        << shownRows(find<Grid>(*statements, "Grid1"))[0].toStdString();

    click(*statements, "명세서 수정");
    ASSERT_EQ(opened().size(), 1);
    // The correction screen is open again at this point, and closing the statement screen has to
    // take it along.
    statements->reject();
    settle();
    EXPECT_TRUE(opened().isEmpty());
}

} // namespace
} // namespace jaje
