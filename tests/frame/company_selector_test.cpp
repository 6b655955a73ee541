/*
 * Checks when the company selector of a work screen sets off a reading and what it does to the
 * firm's title in ws. The host puts a text box on either side, so focus can enter and leave the
 * selector by key, and it counts the calls to 작업하기(). Leaving the selector or picking from its
 * list reads once; creating it, opening its list or closing the screen with Esc does not.
 */
#include "frame/work_screen.h"
#include "platform/ui/boxes.h"
#include "support/clerk.h"
#include "support/office.h"

#include <QApplication>
#include <QComboBox>

namespace jaje {
namespace {

// A work screen with boxes on either side of its selector, counting the selector's calls.
class Host : public WorkScreen
{
public:
    explicit Host(Workstation &ws) : WorkScreen(ws, "시험화면", "시험", nullptr)
    {
        setContent(form::Row{new TextBox("앞"), companySelector(), new TextBox("뒤")});
    }

    int readings = 0;

protected:
    void 작업하기() override { ++readings; }
};

class CompanySelector : public testing::Test
{
protected:
    // Creates the host but does not open it, so a test can see what creation alone has done.
    CompanySelector() { host.emplace(ws); }

    // Puts the focus in 앞, from where one Tab reaches the selector.
    void openHostAtFirstBox()
    {
        clerk::open(*host);
        clerk::fill(*host, "앞", "");
    }

    QString shownCompany() { return clerk::find<QComboBox>(*host, "회사명1").currentText(); }

    Office office;
    Workstation &ws = office.ws;
    std::optional<Host> host;
};

TEST_F(CompanySelector, ItsCreationFixesTheCompanyAndTheTitle)
{
    EXPECT_EQ(ws.tform7, "(주) 태 송 레 미 콘");
    EXPECT_EQ(shownCompany(), "태송");
    EXPECT_EQ(host->readings, 0);
}

TEST_F(CompanySelector, TabbingThroughReadsOnce)
{
    openHostAtFirstBox();
    // The first Tab enters the selector and the second leaves it for 뒤; the leaving gives the one
    // reading.
    clerk::press(Qt::Key_Tab);
    clerk::press(Qt::Key_Tab);
    EXPECT_EQ(host->focusWidget()->objectName(), "뒤");
    EXPECT_EQ(host->readings, 1);
    EXPECT_EQ(ws.tform7, "(주) 태 송 레 미 콘");
}

TEST_F(CompanySelector, EnterThroughItReadsOnce)
{
    openHostAtFirstBox();
    clerk::press(Qt::Key_Tab);
    clerk::press(Qt::Key_Return);
    EXPECT_EQ(host->focusWidget()->objectName(), "뒤");
    EXPECT_EQ(host->readings, 1);
}

TEST_F(CompanySelector, PickingTheCompanyReadsAtOnce)
{
    openHostAtFirstBox();
    clerk::press(Qt::Key_Tab);
    clerk::press(Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(host->readings, 0) << "opening the list is no leaving";
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    clerk::press(Qt::Key_Return);
    EXPECT_EQ(host->readings, 1);
    // Focus stays on the selector after a pick, so this reading came from the choice and not from
    // leaving.
    EXPECT_EQ(host->focusWidget()->objectName(), "회사명1");
}

TEST_F(CompanySelector, AnotherTypedTextStillMeansTheFirm)
{
    openHostAtFirstBox();
    clerk::press(Qt::Key_Tab);
    // The typed name is not kept: after Return the box shows 태송 again and the title is unchanged.
    clerk::type("남의회사");
    clerk::press(Qt::Key_Return);
    EXPECT_EQ(host->readings, 1);
    EXPECT_EQ(ws.tform7, "(주) 태 송 레 미 콘");
    EXPECT_EQ(shownCompany(), "태송");
}

TEST_F(CompanySelector, EscClosesTheScreenWithoutReading)
{
    openHostAtFirstBox();
    clerk::press(Qt::Key_Tab);
    // The screen's name is held in ws while it is open and emptied when it closes.
    EXPECT_EQ(ws.form_name, "시험화면");
    clerk::press(Qt::Key_Escape);
    EXPECT_FALSE(host->isVisible());
    EXPECT_EQ(ws.form_name, "");
    EXPECT_EQ(host->readings, 0);
}

} // namespace
} // namespace jaje
