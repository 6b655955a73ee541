#pragma once

#include "platform/table/table.h"

#include <functional>
#include <memory>

namespace jaje {

// Rows read from the books and edited in memory until they are stored. Each row knows the row it was read
// as, if any, and whether it is marked deleted; nothing reaches the books but through save(), whose store
// writes them all at once.
class EditBuffer
{
public:
    EditBuffer() = default;
    explicit EditBuffer(Table read) { reread(std::move(read)); }

    // Every row, those marked deleted too, in their order: the read ones, then those added.
    const Table &rows() const { return m_rows; }
    // The rows as they were last read or stored.
    const Table &read() const { return m_read; }
    int rowCount() const { return m_rows.rowCount(); }

    // Where the row was read, or nothing for one added since.
    std::optional<int> origin(int row) const { return m_rowStates[size_t(row)].origin; }
    bool isDeleted(int row) const { return m_rowStates[size_t(row)].isDeleted; }
    bool isChanged(int row) const;
    bool isModified() const;
    // The rows not marked deleted, in their order: what a store writes.
    Table kept() const;

    void set(int row, const QString &column, const Value &value);
    // Returns the new row's place, at the end.
    int append(const Record &row);
    void setDeleted(int row, bool isDeleted);

    // The rows as read afresh; edits that were not stored are gone.
    void reread(Table read);
    // Runs the store, which writes what kept() holds, in one step of its own. When it returns the kept rows
    // count as read; when it throws, every edit and mark stays as it was.
    void save(const std::function<void(const EditBuffer &)> &store);

    // Expires with this buffer, so that a grid outliving the screen that owned it lets it be. A copy is
    // another buffer with a token of its own.
    std::weak_ptr<const char> lifetime() const { return m_lifetime.token; }

private:
    struct Lifetime {
        std::shared_ptr<const char> token = std::make_shared<const char>();
        Lifetime() = default;
        Lifetime(const Lifetime &) : Lifetime() {}
        Lifetime &operator=(const Lifetime &) { return *this; }
    };

    struct RowState {
        std::optional<int> origin;
        bool isDeleted = false;
    };

    Table m_read;
    Table m_rows;
    std::vector<RowState> m_rowStates;
    Lifetime m_lifetime;
};

} // namespace jaje
