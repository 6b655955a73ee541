#pragma once

#include "platform/ui/grid.h"
#include "workstation/local_tables.h"
#include "workstation/workstation.h"

namespace jaje {

// A local table edited in place. Every change reaches the file at once.
class LocalGrid : public Grid
{
public:
    // Brings a typed text into its stored form, or throws a Refusal.
    using Entry = std::function<QString(const QString &column, const QString &typed)>;

    LocalGrid(Workstation &ws, const char *table, std::vector<GridColumn> columns, const Entry &entry = {});

    // Reads the table and makes this row current, or the last one where there are fewer.
    void load(int row = 0);
    void addRow();
    void deleteRow();

private:
    int recordOf(int row) const { return rows()[row][DbaseTable::recordNumber].integer(); }

    DbaseFile m_file;
};

} // namespace jaje
