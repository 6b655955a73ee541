/*
 * Opens a workbook in LibreOffice through OutsideSpreadsheet and follows its opening and closing
 * by the lock file that the program keeps beside it.
 */
#include "platform/sheet/excel5.h"
#include "platform/sheet/outside_spreadsheet.h"
#include "platform/values/failure.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace jaje {
namespace {

// The program marks a workbook that it has open with a file beside it.
bool isOpen(const QTemporaryDir &folder, bool expected)
{
    const QString mark = folder.filePath(".~lock.목록.xls#");
    // Starting and quitting take time, so the state is polled for up to 30 seconds. When time runs
    // out the opposite of the expected state is returned, which makes the caller's check fail.
    for (QDeadlineTimer patience(30'000); !patience.hasExpired(); QThread::msleep(100)) {
        if (QFile::exists(mark) == expected)
            return expected;
    }
    return !expected;
}

TEST(OutsideSpreadsheet, ShowsTheWorkbookAndQuitsAgain)
{
    const QTemporaryDir folder;
    Table rows({{"품목"}});
    rows.appendValues({"모래"});
    writeExcel5(rows, folder.filePath("목록.xls"), "굴림");

    OutsideSpreadsheet program("localc --headless");
    const std::unique_ptr<OpenWorkbook> workbook = program.open(folder.filePath("목록.xls"));
    EXPECT_TRUE(isOpen(folder, true));
    workbook->quit();
    EXPECT_FALSE(isOpen(folder, false));

    // Both a missing workbook and a missing program must be reported by open().
    EXPECT_THROW(program.open(folder.filePath("없음.xls")), Failure);
    EXPECT_THROW(OutsideSpreadsheet("없는프로그램").open(folder.filePath("목록.xls")), Failure);
}

} // namespace
} // namespace jaje
