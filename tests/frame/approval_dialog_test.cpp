/*
 * Works the two approval-box dialogs by box name and button caption, and compares two places: the
 * report's stored row, read with approvalRow(), and ws.approval, which gul() and the finishing
 * button load from that row. Edits reach the row before the dialog closes, so cancelling skips the
 * loading and undoes nothing.
 */
#include "frame/approval.h"
#include "frame/approval_dialog.h"
#include "support/clerk.h"
#include "support/office.h"

namespace jaje {

TEST(ApprovalDialog, StoresEachBoxAndLoadsOnFinishing)
{
    Office office;
    // Differs from the opening argument on purpose: the edits must go to 시험, the argument, and
    // leave this report alone.
    office.ws.finame = "다른보고서";
    결재난대화상자 dialog(office.ws, nullptr, {{"finame", "시험"}});
    clerk::open(dialog);
    clerk::fill(dialog, "man1", "과장");
    clerk::fill(dialog, "no1", "8");
    clerk::click(dialog, "완 료");
    // A count of 8 brings one message; the count of 2 entered next is taken, so man1 shows up as
    // 결재22, the first of two boxes.
    EXPECT_EQ(office.messages.take().size(), 1);
    clerk::fill(dialog, "no1", "2");
    clerk::click(dialog, "완 료");
    EXPECT_EQ(office.ws.approval["결재22"].text(), "과장");
    EXPECT_EQ(approvalRow(office.ws, "다른보고서")["man1"].text(), "담  당")
        << "only the report it was opened on";
}

} // namespace jaje

namespace jaje {

TEST(ApprovalDialog, CancellingKeepsWhatWasStoredForTheNextPrint)
{
    Office office;
    office.ws.finame = "시험"; // without an argument it works on the report name set last
    gul(office.ws, "시험");
    결재난대화상자 dialog(office.ws, nullptr);
    clerk::open(dialog);
    clerk::fill(dialog, "man1", "과장");
    clerk::fill(dialog, "man7", "사장");
    clerk::press(Qt::Key_Tab);
    clerk::click(dialog, "취  소");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(office.ws.approval["결재33"].text(), "담  당");
    EXPECT_EQ(approvalRow(office.ws, "시험")["man7"].text(), "사장");
    gul(office.ws, "시험");
    EXPECT_EQ(office.ws.approval["결재33"].text(), "과장");
}

} // namespace jaje

namespace jaje {

TEST(ApprovalDialog, TheOlderOneLoadsOnOpeningAndEditsTheLayoutOnARightClick)
{
    Office office;
    // Two boxes rather than the three a new name gets, so a count of 2 after opening proves that
    // the row was loaded.
    storeApproval(office.ws, "시험", {{"no1", 2}});
    결재난대화상자0 dialog(office.ws, nullptr, {{"finame", "시험"}});
    clerk::open(dialog);
    EXPECT_EQ(office.ws.approval["결재칸수"].integer(), 2);
    EXPECT_EQ(dialog.findChild<QWidget *>("seono"), nullptr);
    emit dialog.customContextMenuRequested({});
    ASSERT_EQ(office.printing.edited.size(), 1);
    EXPECT_EQ(office.printing.edited.front().layoutFile, office.ws.path("PRINT/시험.layout"));
    clerk::click(dialog, "취  소");
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace jaje
