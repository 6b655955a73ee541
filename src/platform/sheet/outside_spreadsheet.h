#pragma once

#include "platform/sheet/spreadsheet_program.h"

namespace jaje {

// The installed spreadsheet program. Any program can show a workbook; only LibreOffice can be told to quit.
class OutsideSpreadsheet : public SpreadsheetProgram
{
public:
    // A program and its arguments, such as "localc"; a path with blanks stands in double quotes.
    explicit OutsideSpreadsheet(QString command) : m_command(std::move(command)) {}

    std::unique_ptr<OpenWorkbook> open(const QString &workbook) override;
    // Only LibreOffice can fill a workbook.
    void fill(const QString &workbook, const std::vector<CellValue> &cells) override;

private:
    QString m_command;
};

} // namespace jaje
