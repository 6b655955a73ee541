/*
 * Opens the guide screen on a CP949 text file, types into it and closes it, then compares the file
 * with what was saved. The last part removes the file and expects a message in its place on the
 * pages.
 */
#include "platform/files/files.h"
#include "platform/values/cp949.h"
#include "startup/guide_screen.h"
#include "support/clerk.h"
#include "support/office.h"

#include <QFile>
#include <QPlainTextEdit>

namespace jaje {
namespace {

QStringList shownPages(QWidget &screen)
{
    QStringList pages;
    for (const QPlainTextEdit *page : screen.findChildren<QPlainTextEdit *>())
        pages << page->toPlainText();
    return pages;
}

TEST(GuideScreen, ShowsTheFileAndNeverWritesIt)
{
    Office office;
    const QString file = office.ws.path("TEXT/JAJEMANU.TXT");
    saveFile(file, cp949::encodeOrRefuse("코드 부여 방법\r\n똠방각하는 01"));
    for (int opening = 0; opening < 2; ++opening) {
        사용방법 screen(office.ws, nullptr);
        clerk::open(screen);
        EXPECT_EQ(office.ws.form_name, "사용방법");
        // Two editors show the same text, and the file's CRLF counts as one line break there.
        EXPECT_EQ(shownPages(screen), QStringList(2, "코드 부여 방법\n똠방각하는 01"));
        clerk::type("고친 글");
        clerk::press(Qt::Key_Escape);
        EXPECT_EQ(office.ws.form_name, "");
    }
    EXPECT_EQ(cp949::decode(readFile(file)), "코드 부여 방법\r\n똠방각하는 01");

    QFile::remove(file);
    사용방법 screen(office.ws, nullptr);
    clerk::open(screen);
    EXPECT_EQ(shownPages(screen), QStringList(2, "TEXT\\JAJEMANU.TXT 파일이 없습니다."));
}

} // namespace
} // namespace jaje
