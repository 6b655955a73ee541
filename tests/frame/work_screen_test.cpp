/*
 * Checks what WorkScreen gives to a report screen: its place on the desktop, closing, export,
 * layout editing, printing and approval. A small screen derives from it, places the common
 * controls and counts the calls that come back. The tests press its keys and buttons and then look
 * at what the test office recorded. Several settings, such as finame and 미리보기, belong to the
 * workstation and are shared by the screens opened on it, so their order of change matters.
 */
#include "frame/work_screen.h"
#include "platform/files/files.h"
#include "platform/ui/boxes.h"
#include "support/clerk.h"
#include "support/office.h"
#include "support/printers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include <gmock/gmock.h>

namespace jaje {
namespace {

using namespace clerk;

// The frame's common controls, as a report screen places them.
class 시험화면 : public WorkScreen
{
public:
    explicit 시험화면(Workstation &workstation) : WorkScreen(workstation, "시험화면", "시험 화면", nullptr)
    {
        using namespace form;
        // Members are set up after the base class and before this body, so the table can be filled
        // here but does not exist yet while WorkScreen is being constructed.
        rows.appendValues({"모래", 12});
        setContent(Column{Row{companySelector(), field("코드", new TextBox("코드", {}))}, operatorStrip(),
                          Row{previewBox("Check1", "미리보기"), layoutBox("Check4"), space,
                              button(
                                  "검색", "검색", [this] { ++searches; }, Qt::Key_F2),
                              exportButton("엑셀", Qt::Key_F3), approvalButton("결제", Qt::Key_F5),
                              button(
                                  "인쇄", "인쇄",
                                  [this] { printReport(ws, printOf(reportName(), rows), this); }, Qt::Key_F9),
                              closeButton("종료", "종료", Qt::Key_F6)}});
    }

    Table rows{{{"품목"}, {"수량", Kind::Number}}};
    int searches = 0;
    int rereads = 0;

protected:
    QString reportName() const override { return "시험보고서"; }
    Table currentRows() const override { return rows; }
    // Called back by the frame when the company selector is left.
    void 작업하기() override { ++rereads; }
};

class Frame : public testing::Test
{
protected:
    Frame() { open(screen); }

    // Sends the signal of a right click directly. The position is left empty.
    void rightClickExport() { emit find<QPushButton>(screen, "엑셀").customContextMenuRequested({}); }

    Office office;
    // placed sets the work origin before the screen is constructed from the same workstation.
    // office has to be declared first, since the screen refers to it.
    시험화면 screen{placed(office.ws)};

private:
    static Workstation &placed(Workstation &ws)
    {
        ws.vleft = 240;
        ws.vtop = 155;
        return ws;
    }
};

TEST_F(Frame, OpensInItsPlaceAndEscClosesItFromABox)
{
    EXPECT_EQ(screen.pos(), QPoint(240, 155));
    EXPECT_EQ(office.ws.form_name, "시험화면");
    find<QComboBox>(screen, "회사명1").setFocus();
    // The focus moves on to the code box, so the keys that follow are typed in a text box. F2 and
    // Escape must work from there too.
    press(Qt::Key_Tab); // leaving the selector reads again
    EXPECT_EQ(screen.rereads, 1);
    type("12");
    press(Qt::Key_F2);
    EXPECT_EQ(screen.searches, 1);
    QStringList strip;
    for (const QLabel *label : screen.findChildren<QLabel *>())
        strip << label->text();
    EXPECT_THAT(strip, testing::IsSupersetOf<QStringList>(
                           {"운용자 :", "admin", "관리자", "2026 年 03 月 16 日 [ 月 ]"}));
    press(Qt::Key_Escape);
    EXPECT_FALSE(screen.isVisible());
    // The name is set while the screen is open and cleared when it closes.
    EXPECT_EQ(office.ws.form_name, "");
}

// The desktop is 1366 × 768. Where the screen's least size does not fit from the origin, it keeps that size
// and moves back onto the desktop.
TEST(WorkScreenPlace, TakesTheRoomFromTheWorkOriginToTheDesktopsCorner)
{
    struct Case {
        QPoint origin;
        QRect frame;
    };
    // From 240,155 the room left is 1366 - 240 = 1126 by 768 - 155 = 613. From 1000,600 only 366
    // by 168 is left, less than the least size of 800 by 300, so the screen moves to 1366 - 800 =
    // 566 and 768 - 300 = 468.
    for (const auto &[origin, frame] : std::vector<Case>{{{240, 155}, {240, 155, 1126, 613}},
                                                         {{0, 0}, {0, 0, 1366, 768}},
                                                         {{1000, 600}, {566, 468, 800, 300}}}) {
        Office office;
        office.ws.vleft = origin.x();
        office.ws.vtop = origin.y();
        시험화면 screen(office.ws);
        // The least size must be known before the screen is opened and placed.
        screen.setMinimumSize(800, 300);
        open(screen);
        EXPECT_EQ(screen.frameGeometry(), frame) << origin.x() << "," << origin.y();
    }
}

TEST_F(Frame, ExportsTheRowsAndOpensTheLastFile)
{
    rightClickExport(); // nothing exported yet
    EXPECT_EQ(office.spreadsheet.opened, QStringList());
    press(Qt::Key_F3);
    press(Qt::Key_F3); // again, without a question
    // The file name joins the screen's name and the report's. Here the second part comes from
    // reportName(); once finame is set, that takes its place.
    const QString first = "Excel\\시험화면_시험보고서.xls";
    EXPECT_EQ(office.messages.take(), QStringList(2, "[ " + first + " ] 파일이 생성 되었습니다."));
    office.ws.finame = "품목수불일보1";
    press(Qt::Key_F3);
    const QString second = "Excel\\시험화면_품목수불일보1.xls";
    EXPECT_EQ(office.messages.take(), QStringList{"[ " + second + " ] 파일이 생성 되었습니다."});
    EXPECT_TRUE(QFile::exists(office.ws.path(first)));

    // A right click opens the last file again and asks whether to quit the spreadsheet program.
    // Both clicks open the file, but only the Yes quits, hence two openings and one quit.
    office.messages.answers = {Answer::No, Answer::Yes};
    rightClickExport();
    rightClickExport();
    EXPECT_EQ(office.spreadsheet.opened, QStringList(2, office.ws.path(second)));
    EXPECT_EQ(office.messages.take(), QStringList(2, "엑셀을 종료 하시겠습니까?"));
    EXPECT_EQ(office.spreadsheet.quits, 1);

    const QByteArray earlier = readFile(office.ws.path(second));
    // With this character in a row the export fails. It must give one message that does not speak
    // of a created file, and leave the earlier file as it was, byte for byte.
    screen.rows.appendValues({"😀", 1});
    press(Qt::Key_F3);
    const QStringList said = office.messages.take();
    ASSERT_EQ(said.size(), 1);
    EXPECT_FALSE(said.front().contains("생성")) << said.front().toStdString();
    EXPECT_EQ(readFile(office.ws.path(second)), earlier);
}

TEST_F(Frame, TheLayoutBoxOpensTheEditorOnEveryClick)
{
    click(screen, "인쇄위치조정");
    click(screen, "인쇄위치조정");
    ASSERT_EQ(office.printing.edited.size(), 2);
    EXPECT_EQ(office.printing.edited.back().layoutFile, office.ws.path("PRINT/시험보고서.layout"));
    EXPECT_EQ(lines(office.printing.edited.back().rows), QStringList{"모래|12"});
    // The box works like a button: it is unchecked again after each click, so the next click opens
    // the editor once more.
    EXPECT_FALSE(find<QCheckBox>(screen, "Check4").isChecked());

    click(screen, "미리보기");
    // The preview box starts checked, so the first click sets the shared value to 0 and the second
    // sets it back to 1.
    EXPECT_EQ(office.ws.미리보기, 0);
    click(screen, "미리보기");
    EXPECT_EQ(office.ws.미리보기, 1);
}

TEST_F(Frame, EachScreenPrintsAsItsOwnPreviewBoxSays)
{
    시험화면 beside(office.ws);
    open(beside);
    click(beside, "미리보기"); // leaves 미리보기 at 0 for whatever screen comes next
    EXPECT_EQ(office.ws.미리보기, 0);
    // This screen's own box is still checked, so it previews although the shared value is 0. The
    // other screen prints on paper. Going by the shared value, both would have printed.
    click(screen, "인쇄");
    click(beside, "인쇄");
    EXPECT_EQ(office.printing.previewed.size(), 1U);
    EXPECT_EQ(office.printing.printed.size(), 1U);
    beside.close();
}

TEST_F(Frame, TheApprovalButtonNamesTheReportFirst)
{
    office.ws.finame = "다른보고서";
    QString opened;
    // The handler has to be in place before F5 is pressed. It notes the dialog's name and closes
    // it, so that the key press can return.
    inNextWindow([&](QWidget &dialog) {
        opened = dialog.objectName();
        press(Qt::Key_Escape);
    });
    press(Qt::Key_F5);
    EXPECT_EQ(opened, "결재난대화상자");
    // The name left behind by another report is replaced by this screen's own.
    EXPECT_EQ(office.ws.finame, "시험보고서");
}

} // namespace
} // namespace jaje
