#include "frame/excel_export.h"

#include "platform/sheet/excel5.h"
#include "platform/sheet/spreadsheet_program.h"

namespace jaje {
namespace {

// The firm's exports are set in a type that every office's spreadsheet program has.
constexpr char sheetFont[] = "굴림";

} // namespace

QString make_excel(Workstation &ws, const QString &screenName, const QString &reportName, const Table &rows)
{
    QString ExcelFileName = make_excel2(ws, screenName, reportName, rows);
    ws.messages.show({"[ " + ExcelFileName + " ] 파일이 생성 되었습니다."});
    return ExcelFileName;
}

QString make_excel2(Workstation &ws, const QString &screenName, const QString &reportName, const Table &rows)
{
    if (rows.fields().empty()) // the list could not be read; an earlier export is worth more than nothing
        throw Refusal("내보낼 자료가 없습니다.", "확인");
    QString ExcelFileName = "Excel\\" + screenName + u'_' + reportName + ".xls";
    writeExcel5(rows, ws.path(ExcelFileName), sheetFont);
    return ExcelFileName;
}

void 엑셀파일열기(Workstation &ws, const QString &ExcelFileName)
{
    if (ExcelFileName.isEmpty())
        return;
    const std::unique_ptr<OpenWorkbook> workbook = ws.spreadsheet.open(ws.path(ExcelFileName));
    if (ws.messages.ask({"엑셀을 종료 하시겠습니까?", "종료 확인", Sign::Question}))
        workbook->quit();
}

} // namespace jaje
