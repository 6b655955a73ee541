#pragma once

#include "platform/dbase/dbase_table.h"

namespace jaje {

// A table on disk that several running programs share. Nothing is held open or cached.
class DbaseFile
{
public:
    explicit DbaseFile(QString path) : m_path(std::move(path)) {}

    const QString &path() const { return m_path; }
    // See DbaseTable::rows().
    Table read(Place place = Place::here()) const;
    // Reads, edits and saves under a lock: all of the edit reaches the file or none of it.
    void change(const std::function<void(DbaseTable &)> &edit, Place place = Place::here()) const;

private:
    QString m_path;
};

} // namespace jaje
