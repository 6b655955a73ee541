#pragma once

#include "platform/ui/grid.h"
#include "workstation/local_tables.h"
#include "workstation/workstation.h"

namespace jaje {

// A local table edited in place. Every change reaches the file at once.
class LocalGrid : public Grid
{
public:
    using Action = std::function<void()>;
    // Makes the storing of a typed cell its window's writing action (Screen::writing).
    using Writing = std::function<Action(Action)>;
    // Brings a typed text into its stored form, or throws a Refusal.
    using Entry = std::function<QString(const QString &column, const QString &typed)>;

    LocalGrid(Workstation &ws, const char *table, std::vector<GridColumn> columns, const Writing &typing,
              const Entry &entry = {});

    // From now on only the rows for which it holds are shown.
    void restrictTo(std::function<bool(const TableRow &)> shown) { m_shown = std::move(shown); }
    // Reads the table and makes this row current, or the last one where there are fewer.
    void load(int row = 0);
    void addRow(const Record &values = {});
    // A copy of the current row, or a row of these values where there is none.
    void addCopy(const Record &withoutCurrent);
    void deleteRow();

private:
    int recordOf(int row) const { return rows()[row][DbaseTable::recordNumber].integer(); }

    DbaseFile m_file;
    std::function<bool(const TableRow &)> m_shown;
};

} // namespace jaje
