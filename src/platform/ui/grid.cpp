/*
 * Shows the rows of a GridModel and tells listeners through chosen() when the user enters the list
 * or moves in it. New rows go first into the model, then measureColumns() works out the widths
 * needed, spreadColumns() shares out the spare room, and setCurrentRow() picks the row; spreading
 * reads what measuring stored, so that order matters. While m_isQuiet is set, a change of the
 * current cell emits no chosen(), which is how moves made by the program stay silent. The steps
 * given to onCellLeft() run regardless of that flag.
 */
#include "platform/ui/grid.h"

#include "platform/ui/focus_rules.h"
#include "platform/ui/theme.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <numeric>

namespace jaje {
namespace {

constexpr int cellPadding = 10;
constexpr int widestText = 280;
constexpr int rowsMeasured = 200;
constexpr qsizetype widthsKept = 20000; // then the kept widths start afresh, so that they stay few

// A figure is never shortened to fit: its column grows when it comes into view.
class WholeFigures : public QStyledItemDelegate
{
public:
    WholeFigures(QTableView *view, const GridModel *model)
        : QStyledItemDelegate(view), m_view(view), m_model(model)
    {
    }

protected:
    // Qt calls this while it paints or measures a cell, so the widening is queued: resizing the
    // column at once would disturb the layout in the middle of painting. Text columns return early
    // and are cut short instead.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (m_model->holdsText(index.column()))
            return;
        const int needed = option->fontMetrics.horizontalAdvance(option->text) + cellPadding;
        if (needed > m_view->columnWidth(index.column()))
            QMetaObject::invokeMethod(
                m_view,
                [view = m_view, column = index.column(), needed] {
                    // Several cells may have queued a width by now; taking the larger one keeps a
                    // later, smaller request from narrowing the column again.
                    view->setColumnWidth(column, std::max(needed, view->columnWidth(column)));
                },
                Qt::QueuedConnection);
    }

private:
    QTableView *m_view;
    const GridModel *m_model;
};

} // namespace

Grid::Grid(const QString &name, std::vector<GridColumn> columns) : m_model(new GridModel(this))
{
    setObjectName(name);
    setModel(m_model);
    setItemDelegate(new WholeFigures(this, m_model));
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(DoubleClicked | AnyKeyPressed);
    // Tab moves on to the next control of the form and not to the next cell.
    setTabKeyNavigation(false);
    setWordWrap(false);
    setHorizontalScrollMode(ScrollPerPixel);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 9);
    setHighlight(theme::currentRow);
    // Installs the columns over an empty table, so captions and widths are there before any rows
    // are.
    setRows({}, std::move(columns));

    // A press of the mouse over the list is left to mousePressEvent(), which emits chosen() itself
    // once the row that was hit is current.
    whenEntered(this, [this] {
        // A click chooses the row that it hits, not the one that was current.
        if (!(underMouse() && QApplication::mouseButtons() != Qt::NoButton))
            emit chosen();
    });
}

void Grid::editRows(EditBuffer &buffer)
{
    m_model->edit(buffer, m_model->columns());
    // The header is hidden until the first buffer is shown, so this set-up is skipped on later
    // calls.
    if (verticalHeader()->isHidden()) {
        verticalHeader()->show();
        verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        verticalHeader()->setFixedWidth(fontMetrics().horizontalAdvance(u'■') + cellPadding);
        verticalHeader()->setToolTip("삭제 표시: 누르거나 Ctrl+T");
        verticalHeader()->viewport()->installEventFilter(this);
    }
    measureColumns();
    spreadColumns();
    setCurrentRow(0);
}

void Grid::showEditedAgain()
{
    const EditBuffer *edited = buffer();
    if (edited == nullptr)
        return;
    // The place has to be read before edit(), whose model reset clears the current index. With row
    // 4 current and three rows left, min(4, 2) makes row 2 current; an empty buffer gets no
    // current row.
    const std::optional<TableRow> before = current();
    const int place = before ? before->index() : 0;
    m_model->edit(*buffer(), m_model->columns());
    measureColumns();
    spreadColumns();
    setCurrentRow(edited->rowCount() == 0 ? std::nullopt
                                          : std::optional(std::min(place, edited->rowCount() - 1)));
}

void Grid::commitTyping()
{
    QWidget *editor = QApplication::focusWidget();
    // The editor is found through the focus, so only one inside the viewport counts. commitData()
    // ends in the model's setData(); if that refuses the text, the editor closes all the same and
    // the cell keeps its old value.
    if (state() == EditingState && editor && viewport()->isAncestorOf(editor)) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void Grid::finishCell()
{
    // Committing comes first, so that the steps find the typed value already in the row.
    commitTyping();
    if (!currentIndex().isValid())
        return;
    const QString left = m_model->columns()[currentIndex().column()].source.column();
    for (const auto &[column, step] : m_cellLeft) {
        // A column whose source has an empty column name matches no step.
        if (column == left && !left.isEmpty())
            step(currentIndex().row());
    }
}

bool Grid::eventFilter(QObject *watched, QEvent *event)
{
    // A click on a row's mark toggles it, and leaves the current row where it is.
    if (watched == verticalHeader()->viewport() && event->type() == QEvent::MouseButtonPress) {
        // logicalIndexAt() gives -1 below the last row, which toggleDeleted() ignores.
        if (editTriggers() != NoEditTriggers)
            m_model->toggleDeleted(
                verticalHeader()->logicalIndexAt(static_cast<QMouseEvent *>(event)->pos()));
        return true;
    }
    // A quick second click arrives as a double click and is swallowed, so it does not toggle the
    // mark back.
    if (watched == verticalHeader()->viewport() && event->type() == QEvent::MouseButtonDblClick)
        return true;
    return QTableView::eventFilter(watched, event);
}

void Grid::keyPressEvent(QKeyEvent *event)
{
    if (buffer() && event->key() == Qt::Key_T && event->modifiers() == Qt::ControlModifier) {
        // With a buffer, the key ends here even when there is no row to toggle.
        if (currentIndex().isValid() && editTriggers() != NoEditTriggers)
            m_model->toggleDeleted(currentIndex().row());
        return;
    }
    QTableView::keyPressEvent(event);
}

QModelIndex Grid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // Also holds for an empty buffer: the current row is -1 and so is rowCount() - 1, so moving
    // down adds the first row, in column 0. Otherwise the new row is entered in the column the
    // user was in.
    if (action == MoveDown && m_newRow && buffer() && editTriggers() != NoEditTriggers &&
        currentIndex().row() == rows().rowCount() - 1) {
        const int added = m_model->appendRow(m_newRow());
        return m_model->index(added, std::max(currentIndex().column(), 0));
    }
    return QTableView::moveCursor(action, modifiers);
}

void Grid::setHighlight(QColor colour)
{
    // Replaces the grid's own style sheet, so the last colour given is the one that holds.
    setStyleSheet(QString("QTableView { selection-background-color: %1; selection-color: %2; }")
                      .arg(colour.name(), theme::text.name()));
}

void Grid::setRows(Table rows)
{
    setRows(std::move(rows), m_model->columns());
}

void Grid::setRows(Table rows, std::vector<GridColumn> columns)
{
    m_model->show(std::move(rows), std::move(columns));
    // Set both ways for each column, since one hidden under the former columns may be visible
    // under the new ones.
    for (int column = 0; column < m_model->columnCount(); ++column)
        setColumnHidden(column, m_model->columns()[column].hidden);
    measureColumns();
    spreadColumns();
    setCurrentRow(0);
}

void Grid::setRowsKeeping(Table rows, const QStringList &key)
{
    const std::optional<TableRow> before = current();
    if (!before) {
        setRows(std::move(rows));
        return;
    }
    std::vector<QString> columns(key.begin(), key.end());
    // Without a key, every field that is not a number identifies the row; figures may well differ
    // when the rows are read again.
    if (columns.empty()) {
        for (const Field &field : this->rows().fields()) {
            if (field.kind != Kind::Number)
                columns.push_back(field.name);
        }
    }
    // The sought values and the place are copied out before show() replaces the rows they come
    // from. Key columns that the new table lacks are left out of the comparison.
    std::vector<std::pair<QString, Value>> sought;
    for (const QString &column : columns) {
        if (rows.has(column))
            sought.emplace_back(column, (*before)[column]);
    }
    const int place = before->index();
    m_model->show(std::move(rows), m_model->columns());
    measureColumns();
    spreadColumns();
    std::optional<int> found;
    // The first match wins where several rows share the key.
    for (int row = 0; row < this->rows().rowCount() && !found; ++row) {
        if (std::ranges::all_of(
                sought, [&](const auto &cell) { return this->rows()[row][cell.first] == cell.second; }))
            found = row;
    }
    // If row 7 is gone and five rows remain, min(7, 4) makes row 4 current. With no rows the
    // result is -1, which setCurrentRow() turns into no current row.
    setCurrentRow(found.value_or(std::min(place, this->rows().rowCount() - 1)));
}

std::optional<TableRow> Grid::current() const
{
    return currentIndex().isValid() ? std::optional(rows()[currentIndex().row()]) : std::nullopt;
}

void Grid::setCurrentRow(std::optional<int> row)
{
    // The rollback restores the former value and not false, so a call from within
    // mousePressEvent() leaves that method's quiet in force.
    const QScopedValueRollback quiet(m_isQuiet, true);
    // Stays in the current column, or takes column 0 after a reset. A row of -1 or past the end
    // gives an invalid index, which clears both the current row and the selection.
    const QModelIndex index = m_model->index(row.value_or(-1), std::max(currentIndex().column(), 0));
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void Grid::choose()
{
    // Entering normally would emit chosen() from the step set in the constructor; going in quietly
    // leaves the one emitted here.
    focusQuietly(this);
    emit chosen();
}

void Grid::orderOnClicks(std::vector<std::pair<int, Expr>> keys, QStringList keepingRowOf)
{
    m_orderKeys = std::move(keys);
    horizontalHeader()->setSectionsClickable(true);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this, keepingRowOf](int clicked) {
        const auto key = std::ranges::find(m_orderKeys, clicked, &std::pair<int, Expr>::first);
        if (key == m_orderKeys.end())
            return;
        m_model->markColumn(clicked);
        // Orders the rows as they stand now, so ties keep the order that an earlier click gave
        // them.
        if (keepingRowOf.isEmpty())
            setRows(rows().orderByValue(key->second));
        else
            setRowsKeeping(rows().orderByValue(key->second), keepingRowOf);
    });
}

void Grid::markOnClicks(std::vector<int> columns, std::function<void(int column)> after)
{
    horizontalHeader()->setSectionsClickable(true);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this, columns = std::move(columns), after = std::move(after)](int clicked) {
                if (std::ranges::find(columns, clicked) == columns.end())
                    return;
                m_model->markColumn(clicked);
                if (after)
                    after(clicked);
            });
}

void Grid::onCellLeft(const QString &column, std::function<void(int row)> step)
{
    m_cellLeft.emplace_back(column, std::move(step));
}

void Grid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    // The row left may no longer exist in the present rows; its steps are then skipped. Steps run
    // before chosen(), so listeners see what they have done.
    if (previous.isValid() && previous.row() < rows().rowCount()) {
        const QString left = m_model->columns()[previous.column()].source.column();
        for (const auto &[column, step] : m_cellLeft) {
            if (column == left && !left.isEmpty())
                step(previous.row());
        }
    }
    if (!m_isQuiet)
        emit chosen();
}

void Grid::focusInEvent(QFocusEvent *event)
{
    // QTableView would make the first row current where there is none.
    if (currentIndex().isValid())
        QTableView::focusInEvent(event);
    else
        QFrame::focusInEvent(event);
}

void Grid::mousePressEvent(QMouseEvent *event)
{
    {
        // Keeps currentChanged() silent during the press, so that a click emits chosen() just
        // once, including a click on the row that is already current. The block ends before the
        // signal, and listeners run with the flag restored.
        const QScopedValueRollback quiet(m_isQuiet, true);
        QTableView::mousePressEvent(event);
        // A press can take the highlight off the current row; selecting it again keeps the two
        // together.
        if (currentIndex().isValid() && !selectionModel()->hasSelection())
            setCurrentRow(currentIndex().row());
    }
    emit chosen();
}

void Grid::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    // The widths needed depend on texts and font, not on the viewport, so nothing is measured
    // again.
    spreadColumns();
    scrollTo(currentIndex());
}

void Grid::measureColumns()
{
    // Kept widths hold for one font only.
    if (font() != m_measuredFont || m_textWidths.size() > widthsKept) {
        m_textWidths.clear();
        m_measuredFont = font();
    }
    // Long lists are sampled: 1000 rows give a step of 5 and 200 rows measured, while 399 rows
    // give a step of 1 and all are measured. A wider figure in a skipped row is caught by
    // WholeFigures when it is painted.
    const int step = std::max(1, rows().rowCount() / rowsMeasured);
    m_neededWidths.clear();
    for (int column = 0; column < m_model->columnCount(); ++column) {
        if (m_model->columns()[column].hidden) {
            // Hidden columns still get an entry, so that positions here match the model's columns.
            m_neededWidths.push_back(0);
            continue;
        }
        // A width of 0 means that the column is to be measured.
        if (const int given = m_model->columns()[column].width) {
            m_neededWidths.push_back(given);
            continue;
        }
        int width = widthOf(m_model->columns()[column].caption);
        for (int row = 0; row < rows().rowCount(); row += step)
            width = std::max(width, widthOf(m_model->index(row, column).data().toString()));
        // The cap applies to figures too: a text of 400 pixels gets 280 + 10 = 290, and a figure's
        // column grows once the figure is painted.
        m_neededWidths.push_back(std::min(width, widestText) + cellPadding);
    }
}

int Grid::widthOf(const QString &text)
{
    const auto known = m_textWidths.constFind(text);
    if (known != m_textWidths.cend())
        return *known;
    return *m_textWidths.insert(text, fontMetrics().horizontalAdvance(text));
}

void Grid::spreadColumns()
{
    // Every column gets the same share of what is left, so that columns of like figures stay alike.
    const int needed = std::accumulate(m_neededWidths.begin(), m_neededWidths.end(), 0);
    // Where the columns need more than the viewport has, nothing is shared out and the list
    // scrolls sideways.
    int spare = std::max(0, viewport()->width() - needed);
    int left = int(
        std::ranges::count_if(m_model->columns(), [](const GridColumn &column) { return !column.hidden; }));
    for (int column = 0; column < int(m_neededWidths.size()) && left > 0; ++column) {
        if (m_model->columns()[column].hidden)
            continue;
        // Dividing by the columns still to come uses up the remainder: 10 spare pixels over three
        // columns give 3, 3 and 4.
        const int share = spare / left--;
        setColumnWidth(column, m_neededWidths[column] + share);
        spare -= share;
    }
}

void keepColumnsWhole(Grid &grid, const std::vector<GridColumn> &columns)
{
    int width = 0;
    for (const GridColumn &column : columns) {
        // One column without a given width leaves the total unknown, so no minimum is set at all.
        if (column.width <= 0)
            return;
        width += column.width;
    }
    grid.setMinimumWidth(width + grid.verticalScrollBar()->sizeHint().width() + 2 * grid.frameWidth());
}

int columnWidth(const QFontMetrics &metrics, int digits)
{
    // Hides the file's own cellPadding of 10. Three digits of 8 pixels each give 3 * 8 + 12 = 36.
    constexpr int cellPadding = 12;
    return metrics.horizontalAdvance(u'0') * digits + cellPadding;
}

} // namespace jaje
