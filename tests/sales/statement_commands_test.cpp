/*
 * Works the statement screen as a clerk would and checks what its command buttons do to the books,
 * the messages and the windows they open. The fixture furnishes the statements and replaces
 * opening a window by name with a note of the request, so correction and inquiry are checked
 * without their screens. Answers to questions are queued, and handlers for windows set, before the
 * click that needs them. Taking the messages empties the list, so a check sees what was said since
 * the last take.
 */
#include "platform/ui/grid.h"
#include "sales/statement_screen.h"
#include "statement_books.h"
#include "support/clerk.h"
#include "support/drive_table.h"
#include "support/printers.h"
#include "workstation/data_access.h"

#include <QApplication>
#include <QPushButton>

#include <gmock/gmock.h>

namespace jaje {
namespace {

using namespace clerk;
using testing::ElementsAre;

// The statements are issued on the 15th; a date stands for its whole month when they are looked
// up.
const QDate march(2026, 3, 1);
const QDate february(2026, 2, 1);

class StatementCommands : public OfficeOnEngine
{
protected:
    StatementCommands()
    {
        furnishStatements(office);
        // Notes a request as "name:serial:issue date", for example "명세서수정:1:2026.03.15", and
        // reports success to the caller.
        ws.openByName = [this](const QString &name, QWidget *, const Record &arguments) {
            opened << name + ":" + arguments["serial"].text() + ":" + arguments["v_d31_date"].text();
            return true;
        };
    }

    void openScreen()
    {
        screen = std::make_unique<명세서>(ws, nullptr);
        open(*screen);
        // Drops whatever was said while opening, so that a test compares the messages of its own
        // commands.
        office.messages.take();
    }

    std::unique_ptr<명세서> screen;
    QStringList opened;
};
ON_BOTH_ENGINES(StatementCommands);

TEST_P(StatementCommands, IssuingByHandMakesTheMonthsNextStatementWithOneLineFilledInItsEditWindow)
{
    openScreen();
    fill(*screen, "거래처코드", "100002");
    fill(*screen, "거래처명1", "새건설");
    fill(*screen, "구분", "9");
    // One answer for one question: the No turns down 영수, so the statement becomes 청구. The second
    // issue below has no answer queued and comes out as 영수.
    office.messages.answers = {Answer::No}; // 청구
    inNextWindow([](QWidget &window) {
        EXPECT_EQ(window.windowTitle(), " >   계산서 인쇄자료 확인및 수정 화면   < ");
        auto &lines = find<Grid>(window, "grid1");
        // The leading 3 is the new serial, one above the month's highest, 2. The line's own number
        // is 1, as the stored lines show further down.
        EXPECT_THAT(shownRows(lines), ElementsAre("3|2026.03.16|100002|새건설||||||||||0|0|0|0|"));
        // Nothing is worked out here: the clerk types the figures.
        for (const auto &[column, text] :
             {std::pair(13, "2"), {14, "55000"}, {15, "100000"}, {16, "10000"}}) {
            // Focus and cell are set anew for each figure, so the entry does not depend on where
            // Enter leaves the cursor.
            lines.setFocus();
            lines.setCurrentIndex(lines.model()->index(0, column));
            type(text);
            press(Qt::Key_Return);
        }
        press(Qt::Key_Insert); // a copy of the line, of the same statement
        window.close();
    });
    click(*screen, "임 의 발 행");

    EXPECT_THAT(office.messages.take(), ElementsAre("영수로 발행하시겠습니까?", "신규등록"));
    // The copied line counts in the totals: twice 2 is 4, twice 100,000 is 200,000 and twice
    // 10,000 is 20,000.
    EXPECT_THAT(statementsOf(ws, march),
                ElementsAre("1|200001|청구|12|600000|60000|1", "2|100001|영수|3|180000|18000|4",
                            "3|100002|청구|4|200000|20000|9"));
    // Both lines carry number 1, since the copy keeps the number of the line it was made from.
    EXPECT_THAT(linesOfStatement(ws, march, 3),
                ElementsAre("1|100002|2|55000|100000|10000", "1|100002|2|55000|100000|10000"));
    EXPECT_EQ(textOf(*screen, "Text12"), "  3") << "the new statement is the one the commands act on";
    EXPECT_EQ(textOf(*screen, "금액"), "200,000");

    // The same customer again: told so, and given the next serial; closing at once leaves one empty line.
    inNextWindow([](QWidget &window) { window.close(); });
    // Customer 100002 is known since the first issue, so the second message changes from 신규등록 to
    // 이미등록됨.
    click(*screen, "임 의 발 행");
    EXPECT_THAT(office.messages.take(), ElementsAre("영수로 발행하시겠습니까?", "이미등록됨"));
    EXPECT_THAT(statementsOf(ws, march).last(), "4|100002|영수|0|0|0|9");
    EXPECT_THAT(linesOfStatement(ws, march, 4), ElementsAre("1|100002|0|0|0|0"));
}

TEST_P(StatementCommands, DeletingRemovesTheHighlightedStatementOfTheMonthOnly)
{
    openScreen();
    // The No is used up by the first click, which leaves both statements in place; the second
    // click finds no queued answer and the deletion goes ahead.
    office.messages.answers = {Answer::No};
    click(*screen, "삭      제");
    EXPECT_THAT(office.messages.take(), ElementsAre("현재 자료를 삭제 합니다. 진행할까요 ?"));
    EXPECT_THAT(statementsOf(ws, march), testing::SizeIs(2));

    click(*screen, "삭      제"); // statement 1 of March, highlighted when the screen opened
    EXPECT_THAT(statementsOf(ws, march), ElementsAre("2|100001|영수|3|180000|18000|4"));
    EXPECT_THAT(linesOfStatement(ws, march, 1), testing::IsEmpty());
    // February's statement also has serial 1. It stays with its line, which shows that the
    // deletion goes by month as well as serial.
    EXPECT_THAT(statementsOf(ws, february), ElementsAre("1|100001|청구|1|58000|5800|1"));
    EXPECT_THAT(linesOfStatement(ws, february, 1), ElementsAre("1|100001|1|58000|58000|5800"));
    EXPECT_EQ(textOf(*screen, "거래처코드"), "100001") << "the list's current row is the current statement";
}

TEST_P(StatementCommands, CorrectionAndInquiryOpenForTheChosenStatementAndNothingElseWithoutOne)
{
    openScreen();
    click(*screen, "명세서 수정");
    click(*screen, "명세서조회");
    EXPECT_THAT(opened, ElementsAre("명세서수정:1:2026.03.15", "명세서조회:1:2026.03.15"));

    // After the first deletion statement 2 becomes the current one, so the second click empties
    // the list.
    click(*screen, "삭      제");
    click(*screen, "삭      제");
    // Clears the deletion questions and the earlier requests, so that the empty results below
    // speak for the last two clicks alone.
    office.messages.take();
    opened.clear();
    click(*screen, "명세서 수정"); // the list is empty: no statement is chosen
    click(*screen, "명세서조회");
    EXPECT_THAT(opened, testing::IsEmpty());
    EXPECT_THAT(office.messages.take(), testing::IsEmpty());
}

TEST_P(StatementCommands, AViewOnlyWorkstationIsRefusedEveryCommandThatChangesOrOpensAStatement)
{
    // This mapping is what makes the workstation view-only here; it is in place before the screen
    // opens.
    mapLaboratoryDrive(ws, "Y", u'D');
    openScreen();
    for (const char *command : {"임 의 발 행", "삭      제"}) {
        click(*screen, command);
        EXPECT_THAT(office.messages.take(), ElementsAre("여기서는 조회만 할 수 있습니다!!")) << command;
    }
    // The commands that open another window refuse in different words from those that change the
    // books.
    for (const char *command : {"명세서 수정", "명세서조회"}) {
        click(*screen, command);
        EXPECT_THAT(office.messages.take(), ElementsAre("여기서는 조회만 됩니다!")) << command;
    }
    EXPECT_THAT(statementsOf(ws, march), testing::SizeIs(2));
    EXPECT_THAT(opened, testing::IsEmpty());
}

TEST_P(StatementCommands, TheExportWantsThePerCustomerSummaryAndTheApprovalBoxesAreThoseOfTheReport)
{
    openScreen();
    EXPECT_EQ(find<QPushButton>(*screen, "Command18").toolTip(), "우측 클릭하면 엑셀파일이 열립니다");
    // No summary has been made since the screen opened, so there is nothing to export.
    click(*screen, "엑셀");
    EXPECT_THAT(office.messages.take(), ElementsAre("내보낼 자료가 없습니다."));
    // Emitting the signal stands for the right click on the button.
    emit find<QPushButton>(*screen, "Command18").customContextMenuRequested({});
    EXPECT_THAT(office.spreadsheet.opened, testing::IsEmpty()) << "no file exported yet";

    inNextWindow([](QWidget &dialog) {
        EXPECT_EQ(dialog.objectName(), "결재난대화상자");
        dialog.close();
    });
    click(*screen, "결재난");
    // The report name is set on the workstation, where the approval dialog's boxes are told apart
    // by report.
    EXPECT_EQ(ws.finame, "명_현황");
}

} // namespace
} // namespace jaje
