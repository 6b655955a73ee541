#pragma once

#include "platform/print/layout.h"

namespace jaje::printout {

// A missing file is a Failure that names it, and a damaged one a Failure that names the line too.
Layout readLayout(const QString &path, const HouseStyle &house);
// The same for lines that stand for the file's content.
Layout readLayout(const QString &path, const QStringList &lines, const HouseStyle &house);

QStringList layoutLines(const QString &path);
// The file that "include name" means in the layout at this path.
QString includedFile(const QString &path, const QString &name);

} // namespace jaje::printout
