#pragma once

#include "platform/table/table.h"

#include <QAbstractTableModel>

namespace jaje {

struct GridColumn {
    QString caption;
    Source source; // a column's name, or an expression
    Mask mask;
    bool typed = false;      // the user may type in it; the source must then be a plain column
    Qt::Alignment alignment; // by default figures stand right and the rest left
    int width = 0;           // pixels, before the grid shares out its spare room; 0 fits the content
};

// Shows a Table. Cells are worked out only when they are asked for, so size does not matter.
class GridModel : public QAbstractTableModel
{
public:
    // Gets what the user typed before the table does; false drops it.
    using EditCheck = std::function<bool(int row, const QString &column, Value &typed)>;

    using QAbstractTableModel::QAbstractTableModel;

    void show(Table rows, std::vector<GridColumn> columns);
    const Table &rows() const { return m_rows; }
    const std::vector<GridColumn> &columns() const { return m_columns; }
    bool holdsText(int column) const;
    void checkEditsWith(EditCheck check) { m_check = std::move(check); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &typed, int role) override;

private:
    Table m_rows;
    std::vector<GridColumn> m_columns;
    std::vector<Expr::Reader> m_readers;
    EditCheck m_check;
};

} // namespace jaje
