/*
 * Compares an edited table with the one last read, through a state for each edited row that holds
 * its origin and its deletion mark. The states run parallel to the rows, so whatever adds or
 * replaces rows must do the same to them.
 */
#include "platform/table/edit_buffer.h"

namespace jaje {

bool EditBuffer::isChanged(int row) const
{
    const std::optional<int> from = origin(row);
    if (!from)
        return true;
    for (int column = 0; column < int(m_rows.fields().size()); ++column) {
        if (m_rows.at(row, column) != m_read.at(*from, column))
            return true;
    }
    return false;
}

bool EditBuffer::isModified() const
{
    // Marking does not shrink the rows, so a different count means added ones, even if they are
    // marked deleted since.
    if (rowCount() != m_read.rowCount())
        return true;
    for (int row = 0; row < rowCount(); ++row) {
        if (isDeleted(row) || isChanged(row))
            return true;
    }
    return false;
}

Table EditBuffer::kept() const
{
    std::vector<int> kept;
    for (int row = 0; row < rowCount(); ++row) {
        if (!isDeleted(row))
            kept.push_back(row);
    }
    return m_rows.picked(kept);
}

void EditBuffer::set(int row, const QString &column, const Value &value)
{
    m_rows.set(row, column, value);
}

int EditBuffer::append(const Record &row)
{
    m_rows.append(row);
    m_rowStates.push_back({});
    return rowCount() - 1;
}

void EditBuffer::setDeleted(int row, bool isDeleted)
{
    // Only the mark changes; the row keeps its place and can be restored.
    m_rowStates[size_t(row)].isDeleted = isDeleted;
}

void EditBuffer::reread(Table read)
{
    m_read = std::move(read);
    m_rows = m_read;
    m_rowStates.assign(size_t(m_read.rowCount()), {});
    for (int row = 0; row < m_read.rowCount(); ++row)
        m_rowStates[size_t(row)].origin = row;
}

void EditBuffer::save(const std::function<void(const EditBuffer &)> &store)
{
    store(*this);
    // Places shift here: with row 1 of 0 to 3 deleted, old row 2 becomes row 1.
    reread(kept());
}

} // namespace jaje
