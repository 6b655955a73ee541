#pragma once

#include "frame/local_grid.h"
#include "frame/screen.h"

namespace jaje {

struct BrowseColumn {
    QString field;
    QString heading;
    int characters; // the width it opens with, until the user gives it another
    bool isTyped = true;
};

// The grid's columns, typed in place, each as wide as the user last dragged it in the window of this name,
// or else as wide as its characters.
std::vector<GridColumn> browseColumns(Workstation &ws, const QString &windowName,
                                      const std::vector<BrowseColumn> &columns);

// A window over a local table whose cells are typed in place, each stored as it is left. Insert adds a copy
// of the current row and Delete marks the current row as deleted. It opens with the column widths that the
// user last gave it, and tells the row that was current when it closed.
class BrowseWindow : public Screen
{
public:
    BrowseWindow(Workstation &workstation, const QString &name, const QString &title, const char *table,
                 const std::vector<BrowseColumn> &columns, QWidget *parent);

    // Only the rows for which it holds; a row added while none is current takes these values.
    void restrictTo(std::function<bool(const TableRow &)> shown, Record blankRow);
    // The row that is current, with what was typed into it.
    std::optional<Record> currentRow() const;

protected:
    void start() override { m_list->load(); }
    void done(int result) override;

private:
    void keepWidths();

    LocalGrid *m_list;
    Record m_blankRow;
    bool m_widthsDragged = false;
};

} // namespace jaje
