#pragma once

#include <QString>

namespace jaje {

// The folders, settings files, layouts and local tables. No file that exists is replaced.
void furnishStartDirectory(const QString &directory);

} // namespace jaje
