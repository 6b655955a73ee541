/*
 * Feeds a view from one of two sources: a table of its own, or an EditBuffer that it points to but
 * does not own. show() and edit() each drop the other source and go through bind(), which makes
 * one reader per column over the rows shown. m_readers and m_columns are indexed by the same
 * column number, so bind() replaces both within one model reset. The marked column, marked rows
 * and lettering are kept apart from the rows and outlast such a change. Typed text comes back
 * through setData(), which writes to whichever source is in use.
 */
#include "platform/ui/grid_model.h"

#include "platform/values/failure.h"

#include <QColor>
#include <QFont>

namespace jaje {
namespace {

// Empty input for a date or a number is a blank value, not a failure; nullopt means that the text
// could not be read. Text is kept exactly as typed, spaces included.
std::optional<Value> parsed(const QString &text, Kind kind)
{
    if (kind == Kind::Text || text.trimmed().isEmpty())
        return kind == Kind::Text ? Value(text) : Value::blank(kind);
    if (kind == Kind::Date)
        return dateFromText(text).isValid() ? std::optional<Value>(dateFromText(text)) : std::nullopt;
    return Decimal::parse(text);
}

} // namespace

void GridModel::show(Table rows, std::vector<GridColumn> columns)
{
    // The table is moved only inside the step, after bind() has tried the columns on it; if that
    // throws, the model keeps its former rows.
    bind(rows, std::move(columns), [&] {
        m_buffer = nullptr;
        m_bufferLifetime.reset();
        m_rows = std::move(rows);
    });
}

void GridModel::edit(EditBuffer &buffer, std::vector<GridColumn> columns)
{
    bind(buffer.rows(), std::move(columns), [&] {
        m_buffer = &buffer;
        m_bufferLifetime = buffer.lifetime();
        m_rows = Table();
    });
}

void GridModel::bind(const Table &shown, std::vector<GridColumn> columns, const std::function<void()> &show)
{
    const auto readersOf = [&columns](const Table &table) {
        std::vector<Expr::Reader> readers;
        for (const GridColumn &column : columns) {
            // A table without fields gets no readers, so column names are not looked up in it. A
            // grid can thus have its columns before it has any data.
            if (!table.fields().empty())
                readers.push_back(column.source.over(table));
        }
        return readers;
    };
    readersOf(shown); // an unknown column throws here, while the model is still whole

    beginResetModel();
    show();
    // Made afresh over rows(), since show() may have moved from the table that the parameter
    // refers to.
    m_readers = readersOf(rows());
    m_columns = std::move(columns);
    bindLettering();
    endResetModel();
}

void GridModel::letterRows(const std::optional<Condition> &condition, QColor colour)
{
    m_lettered = condition;
    m_letteringColour = colour;
    bindLettering();
    // With no rows there is no valid index to report.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::ForegroundRole});
}

void GridModel::bindLettering()
{
    // An empty test means that no row is lettered. The condition itself stays in m_lettered, so it
    // takes effect once a table with fields is bound.
    m_isLettered = m_lettered && !rows().fields().empty() ? m_lettered->over(rows()) : Condition::Test();
}

bool GridModel::holdsText(int column) const
{
    // Without readers the kind is not known yet; a column with no mask then counts as text.
    return m_readers.empty() ? m_columns[column].mask.isEmpty() : m_readers[column].kind == Kind::Text;
}

int GridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : rows().rowCount();
}

int GridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    // The row check has to come before m_readers is indexed, as that is empty for a table without
    // fields.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const GridColumn &column = m_columns[index.column()];
    const Expr::Reader &reader = m_readers[index.column()];
    if (role == Qt::TextAlignmentRole) {
        const Qt::Alignment usual = reader.kind == Kind::Number ? Qt::AlignRight : Qt::AlignLeft;
        return int((column.alignment ? column.alignment : usual) | Qt::AlignVCenter);
    }
    if (role == Qt::ToolTipRole)
        return column.tooltip.isEmpty() ? QVariant() : column.tooltip;
    if (role == Qt::BackgroundRole)
        return isMarked(index.row())              ? QVariant(m_markedRowColour)
               : index.column() == m_markedColumn ? QVariant(QColor(Qt::yellow))
                                                  : QVariant();
    // Tested before the lettering, so a deleted row is grey even if the condition holds for it.
    if (role == Qt::ForegroundRole && isDeleted(index.row()))
        return QColor(Qt::gray);
    if (role == Qt::ForegroundRole)
        return m_isLettered && m_isLettered(index.row()) ? QVariant(m_letteringColour) : QVariant();
    if (role == Qt::FontRole && (index.column() == m_markedColumn || isDeleted(index.row()))) {
        QFont font;
        font.setBold(index.column() == m_markedColumn);
        font.setStrikeOut(isDeleted(index.row()));
        return font;
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    try {
        // The editor gets the text without the mask, and only the display gets the masked one.
        return reader.at(index.row()).text(role == Qt::DisplayRole ? column.mask : Mask());
    } catch (const Failure &failure) { // nothing may be thrown through Qt's painting
        return failure.message();
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The vertical header shows deletion marks and no row numbers.
    if (orientation == Qt::Vertical)
        return role == Qt::DisplayRole && isDeleted(section) ? QVariant(QString(u'■')) : QVariant();
    if (role == Qt::DisplayRole)
        return m_columns[section].caption;
    if (section != m_markedColumn)
        return {};
    if (role == Qt::ForegroundRole)
        return QColor(Qt::red);
    if (role == Qt::FontRole) {
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    return {};
}

void GridModel::markRows(const Record &key, QColor colour)
{
    m_markedKey = key;
    m_markedRowColour = colour;
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::BackgroundRole});
}

void GridModel::markColumn(int column)
{
    // -1 matches no column and so removes the mark.
    m_markedColumn = column;
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void GridModel::toggleDeleted(int row)
{
    EditBuffer *edited = buffer();
    // Ignores a row of -1, which a click below the last row produces.
    if (!edited || row < 0 || row >= rowCount())
        return;
    edited->setDeleted(row, !edited->isDeleted(row));
    // The header holds the mark and the cells hold the grey, struck-out text, so both have to be
    // repainted.
    emit headerDataChanged(Qt::Vertical, row, row);
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

int GridModel::appendRow(const Record &row)
{
    // Qt has to hear of the new row before it exists, at the place where append() will put it. The
    // caller must make sure that there is a buffer, as Grid::moveCursor() does.
    beginInsertRows({}, rowCount(), rowCount());
    const int added = buffer()->append(row);
    endInsertRows();
    return added;
}

bool GridModel::isMarked(int row) const
{
    // all_of() over an empty key would hold for every row and colour the whole list.
    if (m_markedKey.isEmpty())
        return false;
    return std::ranges::all_of(m_markedKey, [&](const Record::Entry &cell) {
        // A key column that the table lacks means that no row is marked; has() is asked first so
        // that the lookup is not made.
        return rows().has(cell.first) && rows()[row][cell.first] == cell.second;
    });
}

Qt::ItemFlags GridModel::flags(const QModelIndex &index) const
{
    const bool typed = index.isValid() && m_columns[index.column()].typed;
    return QAbstractTableModel::flags(index) | (typed ? Qt::ItemIsEditable : Qt::NoItemFlags);
}

bool GridModel::setData(const QModelIndex &index, const QVariant &typed, int role)
{
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const QString column = m_columns[index.column()].source.column();
    std::optional<Value> value = parsed(typed.toString(), m_readers[index.column()].kind);
    const GridColumn &shown = m_columns[index.column()];
    // Only numbers in columns that ask for it are held to the mask. Returning false leaves the old
    // value in place.
    if (value && shown.typedWithinMask && value->kind() == Kind::Number && !shown.mask.holds(value->number()))
        return false;
    // The row is compared with the row count after m_check has run, since the check is the
    // caller's code and there may be fewer rows when it returns.
    if (!value || (m_check && !m_check(index.row(), column, *value)) || index.row() >= rows().rowCount())
        return false;
    if (EditBuffer *edited = buffer())
        edited->set(index.row(), column, *value);
    else
        m_rows.set(index.row(), column, *value);
    // Reports the whole row, because other columns may be computed from the one that was typed
    // into.
    emit dataChanged(index.siblingAtColumn(0), index.siblingAtColumn(columnCount() - 1));
    // Runs last, when the value is already stored and the view has been told.
    if (m_edited)
        m_edited(index.row(), column);
    return true;
}

} // namespace jaje
