#pragma once

#include "platform/sheet/spreadsheet_program.h"

#include <QStringList>

namespace jaje {

bool isLibreOffice(const QString &program);
// The Python that can steer this LibreOffice.
QString pythonOf(const QString &program);
// Returns once the new instance answers.
std::unique_ptr<OpenWorkbook> startLibreOffice(const QString &program, const QStringList &arguments);
// A hidden instance of its own, with a profile of its own, fills and saves the workbook, then ends.
void fillWithLibreOffice(const QString &program, const QString &workbook,
                         const std::vector<CellValue> &cells);

} // namespace jaje
