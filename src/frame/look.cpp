#include "frame/look.h"

#include "platform/ui/theme.h"

#include <QPushButton>

namespace jaje {
namespace {

struct Picture {
    const char *word;
    const char *icon;
    bool bold;
};

// Where a button has two of the words, the later one's picture stays.
constexpr Picture pictures[] = {
    {"추가", "add", true},       {"검색", "search", true}, {"종료", "close", true},
    {"결재", "approval", true},  {"등록", "add", true},    {"수정", "edit", true},
    {"삭제", "delete", true},    {"엑셀", "sheet", true},  {"닫기", "close", true},
    {"결제", "approval", true},  {"인쇄", "print", false}, {"저장", "save", true},
    {"설정", "settings", false}, {"조회", "search", true},
};

} // namespace

void text_backcol(const Globals &ws, QWidget &screen)
{
    // Under a style sheet a font is not handed down from parent to child.
    const QFont font = theme::font(ws.v_font, ws.v_fontsize, ws.v_fontbold);
    for (QWidget *control : screen.findChildren<QWidget *>()) {
        if (!control->testAttribute(Qt::WA_SetFont))
            control->setFont(font);
    }
    for (QPushButton *button : screen.findChildren<QPushButton *>()) {
        if (button->objectName().contains(u"결제")) // the name keeps an old misspelling; the caption does not
            button->setText("결재");
        const QString words = button->objectName() + u'/' + button->text().remove(u' ');
        for (const Picture &picture : pictures) {
            if (!words.contains(picture.word))
                continue;
            button->setIcon(theme::icon(picture.icon));
            if (picture.bold)
                button->setFont(theme::font(ws.v_font, ws.v_fontsize, true));
        }
    }
}

} // namespace jaje
