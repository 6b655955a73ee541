#pragma once

#include "platform/dbase/dbase_table.h"

namespace jaje {

// A table on disk that several running programs share. Nothing is held open or cached.
class DbaseFile
{
public:
    // The listener hears of each change that reached the file. With a refusal, every change throws it.
    explicit DbaseFile(QString path, std::function<void()> changed = {}, std::optional<Refusal> refusal = {})
        : m_path(std::move(path)), m_changed(std::move(changed)), m_refusal(std::move(refusal))
    {
    }

    const QString &path() const { return m_path; }
    // See DbaseTable::rows().
    Table read(Place place = Place::here()) const;
    // Reads, edits and saves under a lock: all of the edit reaches the file or none of it.
    void change(const std::function<void(DbaseTable &)> &edit, Place place = Place::here()) const;

private:
    QString m_path;
    std::function<void()> m_changed;
    std::optional<Refusal> m_refusal;
};

} // namespace jaje
