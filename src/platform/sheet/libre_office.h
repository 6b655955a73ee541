#pragma once

#include "platform/sheet/spreadsheet_program.h"

#include <QStringList>

namespace jaje {

bool isLibreOffice(const QString &program);
// Returns once the new instance answers.
std::unique_ptr<OpenWorkbook> startLibreOffice(const QString &program, const QStringList &arguments);

} // namespace jaje
