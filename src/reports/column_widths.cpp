/*
 * Joins the grid's current column widths into one text: 60 and 120 pixels give " 60:120:", a
 * hidden column "  0:".
 */
#include "reports/column_widths.h"

#include <QHeaderView>
#include <QTableView>

namespace jaje {

QString columnWidths(const QTableView &grid)
{
    QString widths;
    for (int column = 0; column < grid.horizontalHeader()->count(); ++column)
        widths += QString::number(grid.columnWidth(column)).rightJustified(3) + ":";
    return widths;
}

} // namespace jaje
