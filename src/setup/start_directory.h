#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace jaje {

// The folders, settings files, layouts and local tables. No file that exists is replaced.
void furnishStartDirectory(const QString &directory);
// The keys of a section of its settings that are blank take these values; the rest of the file stays.
void fillSettings(const QString &directory, const QString &section,
                  const std::vector<std::pair<QString, QString>> &values);

} // namespace jaje
