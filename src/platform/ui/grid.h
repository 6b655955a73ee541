#pragma once

#include "platform/ui/grid_model.h"

#include <QTableView>

namespace jaje {

// A list over a Table with one highlighted row. Columns take their given width or fit their content, and
// share what is left. A text too long for its column is cut short; a figure widens its column.
class Grid : public QTableView
{
    Q_OBJECT

public:
    Grid(const QString &name, std::vector<GridColumn> columns);

    // The first row becomes current. Like setCurrentRow(), this does not count as choosing.
    void setRows(Table rows);
    void setRows(Table rows, std::vector<GridColumn> columns);
    // The same rows read again: the current row stays on the row of the same key (the key columns, or else
    // every column that is no figure), or at its place where that row is gone. Nothing counts as choosing.
    void setRowsKeeping(Table rows, const QStringList &key = {});
    // With what the user has typed into them.
    const Table &rows() const { return m_model->rows(); }

    std::optional<TableRow> current() const;
    // No row, or one that does not exist, leaves the list without a current row.
    void setCurrentRow(std::optional<int> row);
    // Takes the focus and chooses the current row.
    void choose();

    // Edits the buffer in place: typed cells go into it, and each row shows its deletion mark at its left,
    // which a click there or Ctrl+T toggles without moving the current row. The first row becomes current.
    void editRows(EditBuffer &buffer);
    // After the buffer was stored or read again: the current row stays at its place among the rows left.
    void showEditedAgain();
    EditBuffer *buffer() const { return m_model->buffer(); }
    // Of a row of the buffer.
    void toggleDeleted(int row) { m_model->toggleDeleted(row); }
    // What is being typed into a cell goes into its row, as when the cell is left by a key.
    void commitTyping();
    // The same, and the steps for leaving the current cell run, as when it is left for another.
    void finishCell();
    // Moving down from the last row of the buffer adds the row that this makes.
    void addRowsPastTheEnd(std::function<Record()> newRow) { m_newRow = std::move(newRow); }

    void setHighlight(QColor colour);
    void checkEditsWith(GridModel::EditCheck check) { m_model->checkEditsWith(std::move(check)); }
    void afterEdits(GridModel::Edited step) { m_model->afterEdits(std::move(step)); }

    // A click on the caption of one of these columns orders the rows by its key, ascending, ties kept in
    // their order, and marks the column in place of the one marked before. The first row becomes current,
    // or the row of the same key columns where they are given, which does not count as choosing. A click on
    // another caption does nothing.
    void orderOnClicks(std::vector<std::pair<int, Expr>> keys, QStringList keepingRowOf = {});
    // A click on the caption of one of these columns marks it in place of the one marked before, and orders
    // nothing; then the step runs with the column.
    void markOnClicks(std::vector<int> columns, std::function<void(int column)> after = {});
    // The list is in no order of the user's; the marked column returns to plain.
    void unmarkOrder() { m_model->markColumn(-1); }
    // Colours the rows whose key columns hold these values, through any reordering or reading again.
    void markRows(const Record &key, QColor colour) { m_model->markRows(key, colour); }
    // Writes the rows for which the condition holds in the colour, through any reading again.
    void letterRows(const Condition &condition, QColor colour) { m_model->letterRows(condition, colour); }
    // Runs when the current cell moves out of the column, to another row or another column.
    void onCellLeft(const QString &column, std::function<void(int row)> step);

signals:
    // The user has entered the list or moved in it. There may be no current row.
    void chosen();

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void resizeEvent(QResizeEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void measureColumns();
    int widthOf(const QString &text);
    void spreadColumns();

    GridModel *m_model;
    std::vector<std::pair<int, Expr>> m_orderKeys;
    std::vector<std::pair<QString, std::function<void(int)>>> m_cellLeft;
    std::function<Record()> m_newRow;
    std::vector<int> m_neededWidths;
    // A list read again shows mostly the texts it showed before, and shaping a text is what measuring costs.
    QHash<QString, int> m_textWidths;
    QFont m_measuredFont;
    bool m_isQuiet = false;
};

// Where every column has a given width: the grid is at least as wide as they are, beside its scroll bar, so
// that they stay whole.
void keepColumnsWhole(Grid &grid, const std::vector<GridColumn> &columns);

// A column's width that holds so many digits of the font, with the cell's padding.
int columnWidth(const QFontMetrics &metrics, int digits);

} // namespace jaje
