/*
 * Shows the rows of a local table, all or restricted, and writes every change to the file before
 * reading the table again or keeping the edit. Rows are addressed in the file by their record
 * number, because a restriction makes grid positions differ from stored ones.
 */
#include "frame/local_grid.h"

#include <algorithm>

namespace jaje {

LocalGrid::LocalGrid(Workstation &ws, const char *table, std::vector<GridColumn> columns,
                     const Writing &typing, const Entry &entry)
    : Grid("grid1", std::move(columns)), m_file(localTable(ws, table))
{
    setMinimumSize(380, 260);
    checkEditsWith([this, &ws, typing, entry](int row, const QString &column, Value &typed) {
        return ws.attempt(typing([&] {
            // The stored form replaces the typed text before the file is changed, and a refusal
            // thrown here leaves the file untouched.
            if (entry)
                typed = entry(column, typed.text());
            m_file.change([&](DbaseTable &stored) { stored.update(recordOf(row), {{column, typed}}); });
        }));
    });
}

void LocalGrid::load(int row)
{
    const Table stored = m_file.read();
    if (!m_shown) {
        setRows(stored);
    } else {
        std::vector<int> shown;
        for (const TableRow one : stored) {
            if (m_shown(one))
                shown.push_back(one.index());
        }
        setRows(stored.picked(shown));
    }
    // Asking for row 5 where 3 are left gives row 2; an empty table gives -1, no row.
    setCurrentRow(std::min(row, rows().rowCount() - 1));
}

void LocalGrid::addRow(const Record &values)
{
    int record = 0;
    m_file.change([&](DbaseTable &stored) { record = stored.append(values); });
    load();
    // The new row is found by its record number, not assumed to be the last one shown.
    setCurrentRow(rows().find(col(DbaseTable::recordNumber) == record));
    choose();
}

void LocalGrid::addCopy(const Record &withoutCurrent)
{
    addRow(current() ? copyOfRow(current()->record()) : withoutCurrent);
}

void LocalGrid::deleteRow()
{
    if (!current())
        return;
    const int row = current()->index();
    m_file.change([&](DbaseTable &stored) { stored.markDeleted(recordOf(row)); });
    load(row);
}

} // namespace jaje
