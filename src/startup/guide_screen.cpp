/*
 * Fills two text boxes, side by side, with the same guide, so that two places in it can be read at
 * once. The constructor builds the boxes; start() finds them again by their type and loads the
 * text.
 */
#include "startup/guide_screen.h"

#include "platform/files/files.h"
#include "platform/values/cp949.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>

namespace jaje {

사용방법::사용방법(Workstation &workstation, QWidget *parent)
    : WorkScreen(workstation, "사용방법", "코드사용방법", parent)
{
    using namespace form;
    const auto page = [] {
        auto *box = new QPlainTextEdit;
        // Tab moves on to the next control instead of typing a tab into the text.
        box->setTabChangesFocus(true);
        box->setMinimumSize(480, 420);
        return stretched(box);
    };
    setContent(Column{heading("코드사용방법"), stretched(Row{page(), page()})});
}

void 사용방법::start()
{
    const QString file = ws.path("TEXT/JAJEMANU.TXT");
    const QString guide =
        QFile::exists(file) ? cp949::decode(readFile(file)) : QString("TEXT\\JAJEMANU.TXT 파일이 없습니다.");
    const QList<QPlainTextEdit *> pages = findChildren<QPlainTextEdit *>();
    for (QPlainTextEdit *box : pages)
        box->setPlainText(guide);
    pages.front()->setFocus();
}

} // namespace jaje
