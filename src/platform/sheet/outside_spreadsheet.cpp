/*
 * Turns the configured command line into a running spreadsheet program and picks the way to treat
 * it. LibreOffice goes to the functions that can steer it; any other program is merely started,
 * and filling is refused for it.
 */
#include "platform/sheet/outside_spreadsheet.h"

#include "platform/sheet/libre_office.h"
#include "platform/values/failure.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace jaje {
namespace {

class UnknownProgram : public OpenWorkbook
{
public:
    // Ending the process would lose the user's changes without a question.
    void quit() override { throw Refusal("엑셀 창에서 직접 종료하여 주십시오."); }
};

} // namespace

std::unique_ptr<OpenWorkbook> OutsideSpreadsheet::open(const QString &workbook)
{
    const QFileInfo file(workbook);
    if (!file.isFile())
        throw Failure(Fault::MissingFile, "파일이 없습니다: " + workbook, "열기 " + workbook);

    // With the command "localc --calc" the program is localc, and the arguments are --calc and
    // then the workbook's full path. An empty command gives an empty program, which is reported
    // below.
    const QStringList words = QProcess::splitCommand(m_command);
    const QString program = QStandardPaths::findExecutable(words.value(0));
    const QStringList arguments = words.mid(1) << QDir::toNativeSeparators(file.absoluteFilePath());
    if (isLibreOffice(program))
        return startLibreOffice(program, arguments);
    // Detached, so the program outlives this process.
    if (program.isEmpty() || !QProcess::startDetached(program, arguments))
        throw Failure(Fault::OutsideProgram, "엑셀 프로그램을 실행할 수 없습니다: " + m_command, m_command);
    return std::make_unique<UnknownProgram>();
}

void OutsideSpreadsheet::fill(const QString &workbook, const std::vector<CellValue> &cells)
{
    // Only the program counts here; the command's further arguments are not passed on.
    const QString program = QStandardPaths::findExecutable(QProcess::splitCommand(m_command).value(0));
    if (!isLibreOffice(program))
        throw Refusal("엑셀 자료 입력에는 LibreOffice가 필요합니다: " + m_command);
    fillWithLibreOffice(program, workbook, cells);
}

} // namespace jaje
