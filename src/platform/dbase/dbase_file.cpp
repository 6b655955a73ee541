/*
 * Reads a dBase file as rows, or edits it under a lock and saves it only if its bytes changed.
 */
#include "platform/dbase/dbase_file.h"

#include "platform/files/files.h"

namespace jaje {

Table DbaseFile::read(Place place) const
{
    return DbaseTable(readFile(m_path, place), m_path, place).rows();
}

void DbaseFile::change(const std::function<void(DbaseTable &)> &edit, Place place) const
{
    if (m_refusal)
        throw Refusal(*m_refusal);
    // Taken before the read and held until the function ends, so users of the same lock cannot
    // write between reading and saving.
    const FileLock lock(m_path, place);
    const QByteArray before = readFile(m_path, place);
    DbaseTable table(before, m_path, place);
    edit(table);
    if (const QByteArray after = table.content(); after != before) {
        saveFile(m_path, after, place);
        if (m_changed)
            m_changed();
    }
}

} // namespace jaje
