#pragma once

#include "platform/table/edit_buffer.h"
#include "platform/table/table.h"

#include <QAbstractTableModel>
#include <QColor>

#include <optional>

namespace jaje {

struct GridColumn {
    QString caption;
    Source source; // a column's name, or an expression
    Mask mask;
    bool typed = false;           // the user may type in it; the source must then be a plain column
    Qt::Alignment alignment;      // by default figures stand right and the rest left
    int width = 0;                // pixels, before the grid shares out its spare room; 0 fits the content
    QString tooltip;              // on each of its cells
    bool hidden = false;          // kept in the row, given no room
    bool typedWithinMask = false; // a figure with more digits or places than the mask is refused as typed
};

// Shows a Table. Cells are worked out only when they are asked for, so size does not matter.
class GridModel : public QAbstractTableModel
{
public:
    // Gets what the user typed before the table does; false drops it.
    using EditCheck = std::function<bool(int row, const QString &column, Value &typed)>;
    // Runs once what the user typed is in the row.
    using Edited = std::function<void(int row, const QString &column)>;

    using QAbstractTableModel::QAbstractTableModel;

    void show(Table rows, std::vector<GridColumn> columns);
    // The buffer's rows, typed into it; each row shows its deletion mark as its row caption.
    void edit(EditBuffer &buffer, std::vector<GridColumn> columns);
    // Nothing once the buffer is gone: a screen's members go before the widgets that it owns.
    EditBuffer *buffer() const { return m_bufferLifetime.expired() ? nullptr : m_buffer; }
    const Table &rows() const { return buffer() ? buffer()->rows() : m_rows; }
    const std::vector<GridColumn> &columns() const { return m_columns; }
    bool holdsText(int column) const;
    void checkEditsWith(EditCheck check) { m_check = std::move(check); }
    void afterEdits(Edited step) { m_edited = std::move(step); }

    // Every cell of the rows whose key columns hold these values takes the colour, wherever they stand.
    void markRows(const Record &key, QColor colour);
    // The texts of the rows for which it holds in the colour, through any reading again; none for none.
    void letterRows(const std::optional<Condition> &condition, QColor colour);
    // The column's cells yellow and bold, its caption red and bold; -1 marks none.
    void markColumn(int column);
    int markedColumn() const { return m_markedColumn; }
    // Of a buffer's row: marked deleted, or no longer.
    void toggleDeleted(int row);
    // At the end of the buffer.
    int appendRow(const Record &row);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &typed, int role) override;

private:
    bool isMarked(int row) const;
    void bindLettering();
    bool isDeleted(int row) const
    {
        const EditBuffer *edited = buffer();
        return edited && row < edited->rowCount() && edited->isDeleted(row);
    }
    void bind(const Table &shown, std::vector<GridColumn> columns, const std::function<void()> &show);

    Table m_rows;
    EditBuffer *m_buffer = nullptr;
    std::weak_ptr<const char> m_bufferLifetime;
    std::vector<GridColumn> m_columns;
    std::vector<Expr::Reader> m_readers;
    EditCheck m_check;
    Edited m_edited;
    Record m_markedKey;
    QColor m_markedRowColour;
    int m_markedColumn = -1;
    std::optional<Condition> m_lettered;
    Condition::Test m_isLettered;
    QColor m_letteringColour;
};

} // namespace jaje
