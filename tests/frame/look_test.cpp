/*
 * Checks how text_backcol dresses the buttons and labels of a screen. The test builds buttons
 * whose object names hold one, two or none of the known words, runs the function once over their
 * parent, and then compares captions, icons and fonts.
 */
#include "frame/look.h"
#include "platform/ui/theme.h"
#include "workstation/globals.h"

#include <QLabel>
#include <QPushButton>

#include <gmock/gmock.h>

namespace jaje {
namespace {

TEST(Look, ButtonsGetThePictureOfTheirNameAndKeepADesignedFont)
{
    Globals globals;
    globals.v_fontsize = 12;
    QWidget screen;
    const auto add = [&](const QString &name, const QString &caption) {
        // The screen is the parent, which lets text_backcol find the button and frees it at the
        // end of the test.
        auto *button = new QPushButton(caption, &screen);
        button->setObjectName(name);
        return button;
    };
    QPushButton *approval = add("결제", "결 제");
    QPushButton *print = add("인쇄1", "인쇄");
    QPushButton *plain = add("이동", "이동");
    // The caption holds neither 삭제 nor 엑셀, so a picture on this button can only come from its
    // object name.
    QPushButton *both = add("삭제엑셀", "지움");
    QFont designed = print->font();
    designed.setBold(true);
    print->setFont(designed);
    auto *label = new QLabel("이름", &screen);

    text_backcol(globals, screen);
    // The caption is changed too: "결 제" becomes "결재", while the object name stays 결제.
    EXPECT_EQ(approval->text(), "결재");
    EXPECT_FALSE(approval->icon().isNull());
    EXPECT_TRUE(approval->font().bold());
    EXPECT_FALSE(print->icon().isNull());
    EXPECT_TRUE(print->font().bold());
    EXPECT_TRUE(plain->icon().isNull());
    EXPECT_FALSE(plain->font().bold());
    EXPECT_EQ(plain->font().pointSize(), 12);
    EXPECT_TRUE(both->font().bold());
    // The later word's picture stays.
    EXPECT_EQ(both->icon().pixmap(16).toImage(), theme::icon("sheet").pixmap(16).toImage());
    // QIcon has no comparison, so rendered images are compared. This line also proves that the two
    // pictures differ, without which the check above would say little.
    EXPECT_NE(both->icon().pixmap(16).toImage(), theme::icon("delete").pixmap(16).toImage());
    EXPECT_EQ(label->font().pointSize(), 12);
}

} // namespace
} // namespace jaje
