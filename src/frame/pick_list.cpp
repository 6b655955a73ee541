/*
 * Shows found rows in a modal window and returns the row that is current when it closes. The
 * window sizes itself from the column widths and the row count, and event filters on the grid
 * catch double clicks and the Home and End keys. How the window was closed makes no difference to
 * the answer.
 */
#include "frame/pick_list.h"

#include "frame/screen.h"
#include "platform/ui/grid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>

namespace jaje {
namespace {

// Limits of the window's height, in rows: 3 found rows still get room for 6, and 100 get room for
// 16 and are scrolled.
constexpr int fewestRowsShown = 6;
constexpr int mostRowsShown = 16;

std::vector<GridColumn> gridColumns(const std::vector<PickColumn> &columns)
{
    std::vector<GridColumn> shown;
    for (const PickColumn &column : columns)
        shown.push_back({column.caption, column.column, column.mask});
    return shown;
}

class PickList : public Screen
{
public:
    PickList(Workstation &workstation, QWidget *parent, const PickListDefinition &list, const Found &found)
        : Screen(workstation, list.name, list.title, TitleButtons::Close, parent), m_list(list),
          m_grid(new Grid("grid1", gridColumns(list.columns)))
    {
        setSizeGripEnabled(true);
        // Only a control has its lower edge turned into a screen position; for a window the
        // placing is left to Screen.
        if (parent && !parent->isWindow())
            placeAt(parent->mapToGlobal(QPoint(0, parent->height())));
        // The rows go in before the current row is set, since the index refers to them.
        m_grid->setRows(found.rows);
        m_grid->setCurrentRow(found.current);
        // Mouse events arrive at the viewport and key events at the grid itself, so both need the
        // filter.
        m_grid->viewport()->installEventFilter(this);
        m_grid->installEventFilter(this);
        auto *count = new QLabel(found.rows.isEmpty() ? "찾는 자료가 없습니다."
                                                      : QString("%L1 건").arg(found.rows.rowCount()));
        count->setObjectName("count");
        count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setContent(form::Column{form::stretched(m_grid), count});
    }

    // Empty when the grid has no current row, as with an empty list.
    std::optional<Record> current() const
    {
        const std::optional<TableRow> row = m_grid->current();
        return row ? std::optional(row->record()) : std::nullopt;
    }

    QSize sizeHint() const override
    {
        // The widths the firm gave its columns, in the screen's font.
        const QFontMetrics metrics = m_grid->fontMetrics();
        int characters = 0;
        for (const PickColumn &column : m_list.columns)
            characters += column.width;
        const int width =
            characters * metrics.horizontalAdvance(u'0') + m_grid->verticalScrollBar()->sizeHint().width();
        const int rows = std::clamp(m_grid->rows().rowCount(), fewestRowsShown, mostRowsShown);
        const int height = m_grid->horizontalHeader()->sizeHint().height() +
                           rows * m_grid->verticalHeader()->defaultSectionSize();
        const int frame = 2 * m_grid->frameWidth();
        // Takes the screen's own hint and swaps the grid's share for the size worked out above, so
        // title, count line and margins keep their room. Columns of 10 and 35 characters ask for
        // 45 times the width of a zero, plus the scroll bar and frame.
        return Screen::sizeHint() + QSize(width + frame, height + frame) - m_grid->sizeHint();
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // Enter ends here even where the list does not close on it, and is not passed on to
        // Screen.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            if (m_list.closesOnEnter)
                accept();
        } else {
            Screen::keyPressEvent(event);
        }
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick) {
            const QModelIndex hit = m_grid->indexAt(static_cast<QMouseEvent *>(event)->position().toPoint());
            // A double click below the last row hits no index; the current row then stays and is
            // the one returned.
            if (hit.isValid())
                m_grid->setCurrentRow(hit.row());
            accept();
            // The event is consumed, so the grid does not handle the double click a second time.
            return true;
        }
        if (watched == m_grid && event->type() == QEvent::KeyPress)
            return movedToEnd(static_cast<QKeyEvent *>(event));
        return false;
    }

private:
    // Home and End go to the first and last row, as in a list.
    bool movedToEnd(const QKeyEvent *key)
    {
        // A Qt table view moves Home and End within the row, hence the own handling. With a
        // modifier held, or without rows, the key goes on to the grid.
        const int rows = m_grid->rows().rowCount();
        if (key->modifiers() != Qt::NoModifier || rows == 0 ||
            (key->key() != Qt::Key_Home && key->key() != Qt::Key_End))
            return false;
        m_grid->setCurrentRow(key->key() == Qt::Key_Home ? 0 : rows - 1);
        m_grid->scrollTo(m_grid->currentIndex());
        return true;
    }

    // Held by reference: the definition must outlive the window, which it does because pickRow
    // runs the window to its end before returning.
    const PickListDefinition &m_list;
    Grid *m_grid;
};

} // namespace

std::optional<Record> pickRow(Workstation &ws, QWidget *parent, const PickListDefinition &list,
                              const Found &found)
{
    // Fewer than two rows leave no choice: none gives no answer, one gives that row, and two or
    // more open the list.
    if (list.takesOnlyMatch && found.rows.rowCount() < 2)
        return found.rows.isEmpty() ? std::nullopt : std::optional(found.rows[0].record());
    PickList window(ws, parent, list, found);
    window.exec();
    // The result of exec is not asked for, so Esc returns the current row just as Enter does.
    return window.current();
}

} // namespace jaje
