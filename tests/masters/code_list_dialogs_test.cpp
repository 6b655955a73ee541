/*
 * Works the dialogs that maintain the code lists as a clerk would, by typing, pressing keys and
 * clicking, and checks the listed rows, the messages and the focus. Three of them propose the next
 * code in a box beside a name box, while the small classes are edited inside the list itself. Keys
 * go to whichever widget has the focus, so the order of steps in a test is part of what it checks.
 * Some tests use a second workstation or another drive setup to see how the dialogs refuse.
 */
#include "masters/code_list_dialogs.h"
#include "support/clerk.h"
#include "support/drive_table.h"
#include "support/office.h"
#include "support/printers.h"

#include <QApplication>

#include <gmock/gmock.h>

namespace jaje {
namespace {

using testing::ElementsAre;

QTableView &listOf(QWidget &dialog)
{
    return clerk::find<QTableView>(dialog, "grid1");
}

TEST(CodeListDialog, AddsAndDeletesByKeyboardAlone)
{
    Office office;
    nkind1 dialog(office.ws, nullptr);
    clerk::open(dialog);
    EXPECT_EQ(dialog.windowTitle(), "대분류코드종류입력");
    EXPECT_EQ(clerk::textOf(dialog, "코드1"), "01");

    // It opens on the name box; from there Enter goes to 추가.
    clerk::type("철근");
    clerk::press(Qt::Key_Return);
    // The first Enter moved from the name to the button; this one presses it. The focus then
    // returns to the name box, ready for the next entry.
    clerk::press(Qt::Key_Return);
    EXPECT_EQ(clerk::textOf(dialog, "코드1"), "02");
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "대분류이름");
    EXPECT_EQ(clerk::textOf(dialog, "대분류이름"), "철근") << "kept for the next one";

    // The list below shows 양생제 alone as the second name, so typing replaces the name that was
    // kept.
    clerk::type("양생제");
    clerk::click(dialog, "추가");
    clerk::fill(dialog, "코드1", "09");
    clerk::click(dialog, "추가");
    EXPECT_THAT(clerk::shownRows(listOf(dialog)), ElementsAre("01|철근", "02|양생제", "09|양생제"));
    // The next proposal follows the highest code: after 09 comes 10, and the gap from 03 to 08 is
    // not filled.
    EXPECT_EQ(clerk::textOf(dialog, "코드1"), "10");

    // The first question gets No and must leave three rows; the second click is not given an
    // answer here and deletes.
    office.messages.answers = {Answer::No};
    // Two steps back from the name box reach the list, and Down moves from the first row to 02.
    clerk::press(Qt::Key_Tab, Qt::ShiftModifier);
    clerk::press(Qt::Key_Tab, Qt::ShiftModifier);
    clerk::press(Qt::Key_Down);
    clerk::click(dialog, "삭제");
    EXPECT_EQ(clerk::shownRows(listOf(dialog)).size(), 3);
    clerk::click(dialog, "삭제");
    EXPECT_THAT(clerk::shownRows(listOf(dialog)), ElementsAre("01|철근", "09|양생제"));
    // The row above the deleted one becomes current, and the focus stays in the list so that the
    // keyboard can go on from there.
    EXPECT_EQ(listOf(dialog).currentIndex().row(), 0);
    EXPECT_EQ(QApplication::focusWidget(), &listOf(dialog));
    EXPECT_EQ(clerk::textOf(dialog, "코드1"), "10") << "the proposal stays";
    ASSERT_EQ(office.messages.shown.size(), 2);
    EXPECT_EQ(office.messages.shown[0].text, "선택한 코드를 삭제합니까?");
    EXPECT_EQ(office.messages.shown[0].title, "삭제");
}

TEST(CodeListDialog, AUserWhoMayOnlyLookIsRefusedBeforeTheQuestion)
{
    Office office;
    office.ws.logIn("guest", "손님", "C");
    nkind4 dialog(office.ws, nullptr);
    clerk::open(dialog);
    clerk::type("운반");
    for (const char *command : {"추가", "삭제"}) {
        clerk::click(dialog, command);
        // One message for each command: the question about deleting does not appear before the
        // refusal.
        EXPECT_THAT(office.messages.take(), ElementsAre("여기서는 조회만 할 수 있습니다!!")) << command;
    }
    EXPECT_THAT(clerk::shownRows(listOf(dialog)), ElementsAre("01|매입", "02|소모"));
}

TEST(CodeListDialog, ShowsWhatItRefusesAndKeepsWhatWasTyped)
{
    Office office;
    nkind2 dialog(office.ws, nullptr);
    clerk::open(dialog);
    clerk::fill(dialog, "중분류이름", "이형철근");
    clerk::click(dialog, "추가");
    // Drops whatever the successful entry reported, so the checks in the loop see refusals only.
    office.messages.take();

    const std::vector<std::pair<QString, QString>> refused{
        {"", "코드번호를 입력 하세요!"},
        {"01", "이미 있는 코드번호입니다! (01)"},
    };
    for (const auto &[code, message] : refused) {
        // A code typed by hand is taken at its word. If it exists it is refused, and not moved on
        // to the next free one as an untouched proposal is.
        clerk::fill(dialog, "코드2", code);
        clerk::fill(dialog, "중분류이름", "원형철근");
        clerk::click(dialog, "추가");
        EXPECT_THAT(office.messages.take(), ElementsAre(message));
        EXPECT_EQ(clerk::textOf(dialog, "코드2"), code);
        EXPECT_EQ(clerk::textOf(dialog, "중분류이름"), "원형철근");
    }
    EXPECT_THAT(clerk::shownRows(listOf(dialog)), ElementsAre("01|이형철근"));
}

TEST(CodeListDialog, TwoClerksWithTheSameProposalBothAdd)
{
    Office office;
    const auto other = office.startWorkstation();
    nkind4 mine(office.ws, nullptr);
    nkind4 theirs(*other, nullptr);
    clerk::open(mine);
    clerk::open(theirs);
    // Both dialogs read the list before either adds, so both propose 03.
    EXPECT_EQ(clerk::textOf(mine, "코드4"), "03");
    EXPECT_EQ(clerk::textOf(theirs, "코드4"), "03");

    clerk::fill(mine, "거래처구분", "운반");
    clerk::click(mine, "추가");
    clerk::fill(theirs, "거래처구분", "반품");
    // By now 03 is taken. The clerk did not touch the proposal, so the entry gets 04 instead of a
    // refusal.
    clerk::click(theirs, "추가");
    EXPECT_THAT(clerk::shownRows(listOf(theirs)), ElementsAre("01|매입", "02|소모", "03|운반", "04|반품"));
    EXPECT_THAT(lines(other->kind4), ElementsAre("01|매입", "02|소모", "03|운반", "04|반품"));
    EXPECT_THAT(lines(office.ws.kind4), ElementsAre("01|매입", "02|소모", "03|운반"))
        << "as this dialog last read it";

    // The other clerk deletes 03 first; here it is still listed.
    clerk::press(Qt::Key_Tab, Qt::ShiftModifier);
    clerk::press(Qt::Key_Tab, Qt::ShiftModifier);
    clerk::press(Qt::Key_Down);
    clerk::press(Qt::Key_Down);
    clerk::click(theirs, "삭제");
    EXPECT_THAT(lines(other->kind4), ElementsAre("01|매입", "02|소모", "04|반품"));
    // Opening it again brings this dialog to the front, so that the keys below reach it and not
    // the other one.
    clerk::open(mine);
    clerk::press(Qt::Key_Tab, Qt::ShiftModifier);
    clerk::press(Qt::Key_Tab, Qt::ShiftModifier);
    // This list has three rows. From whichever of them it starts, one Up and two Downs end on the
    // last, which is 03.
    clerk::press(Qt::Key_Up);
    clerk::press(Qt::Key_Down);
    clerk::press(Qt::Key_Down);
    office.messages.take();
    clerk::click(mine, "삭제");
    // The loss is noticed only after the clerk has confirmed. The list is then read again, which
    // removes 03 and brings in the other clerk's 04.
    EXPECT_THAT(office.messages.take(),
                ElementsAre("선택한 코드를 삭제합니까?", "이미 삭제된 코드번호입니다! (03)"));
    EXPECT_THAT(clerk::shownRows(listOf(mine)), ElementsAre("01|매입", "02|소모", "04|반품"));
}

TEST(CodeListDialog, OpensOnlyWhereDataMayBeChanged)
{
    Office office;
    mapLaboratoryDrive(office.ws, "Y");
    EXPECT_NO_THROW(nkind4(office.ws, nullptr)) << "the shared drive is this computer's";
    shareDataOn(office.ws, 'F');
    // The constructor itself throws, so a caller has to be ready for the refusal before there is a
    // dialog to show.
    try {
        nkind4 dialog(office.ws, nullptr);
        ADD_FAILURE() << "opened";
    } catch (const Refusal &refusal) {
        EXPECT_EQ(refusal.message(), "여기서는 조회만 할 수 있습니다!!");
        EXPECT_EQ(refusal.title(), "확인");
    }
    mapLaboratoryDrive(office.ws, "N");
    EXPECT_NO_THROW(nkind1(office.ws, nullptr));
}

TEST(CodeListDialog, TheSmallClassesAreEditedInPlace)
{
    Office office;
    nkind3 dialog(office.ws, nullptr);
    clerk::open(dialog);
    QTableView &list = listOf(dialog);
    // Writes through the model, as an editor in the cell would. The current row is looked up on
    // each call because adding a row moves it.
    const auto enter = [&](int column, const QString &text) {
        list.model()->setData(list.currentIndex().siblingAtColumn(column), text);
    };
    for (const char *code : {"0001", "0002", "0003"}) {
        clerk::click(dialog, "추가");
        EXPECT_EQ(QApplication::focusWidget(), &list);
        enter(0, code);
        enter(1, QString("소분류") + code);
    }
    // The current row is 0003. Five digits are refused, then a code used by another row; its own
    // code is accepted without a message, so a row does not clash with itself.
    enter(0, "12345");
    enter(0, "0001");
    enter(0, "0003");
    EXPECT_THAT(office.messages.take(),
                ElementsAre("코드는 숫자 4자리입니다.", "이미 있는 코드번호입니다! (0001)"));
    EXPECT_THAT(clerk::shownRows(list), ElementsAre("0001|소분류0001", "0002|소분류0002", "0003|소분류0003"));

    list.setCurrentIndex(list.model()->index(1, 0));
    clerk::click(dialog, "삭제");
    // Row 1 is current again but now holds 0003, which moved up. Deleting that leaves nothing
    // below, so the selection falls back to row 0.
    EXPECT_EQ(list.currentIndex().row(), 1) << "the next one";
    clerk::click(dialog, "삭제");
    EXPECT_EQ(list.currentIndex().row(), 0) << "the last one";

    // A new dialog shows what was stored: the edits and deletions were saved without any further
    // command.
    nkind3 again(office.ws, nullptr);
    clerk::open(again);
    EXPECT_THAT(clerk::shownRows(listOf(again)), ElementsAre("0001|소분류0001"));
}

} // namespace
} // namespace jaje
