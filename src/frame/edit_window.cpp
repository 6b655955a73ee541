/*
 * Binds a grid to an edit buffer that the caller owns and that must outlive the window. Insert and
 * Delete change the buffer only; the store runs once, from done, whatever result the window closes
 * with.
 */
#include "frame/edit_window.h"

#include "platform/ui/focus_rules.h"
#include "platform/ui/grid.h"

#include <QHeaderView>
#include <QScrollBar>

namespace jaje {

EditWindow::EditWindow(Workstation &workstation, const QString &name, const QString &title,
                       const std::vector<BrowseColumn> &columns, EditBuffer &buffer, Store store,
                       QWidget *parent)
    : Screen(workstation, name, title, TitleButtons::All, parent), m_buffer(buffer),
      m_store(std::move(store)), m_grid(new Grid("grid1", browseColumns(workstation, name, columns)))
{
    setModal(true);
    m_grid->editRows(m_buffer);
    // The grid asks for the width of its columns, row header, scroll bar and frame, but for no
    // more than 1200.
    int width = m_grid->verticalScrollBar()->sizeHint().width() + m_grid->verticalHeader()->width() +
                2 * m_grid->frameWidth();
    for (int column = 0; column < m_grid->model()->columnCount(); ++column)
        width += m_grid->columnWidth(column);
    m_grid->setMinimumSize(std::min(width, 1200), 220);
    setContent(form::Column{form::stretched(m_grid)});
    onKey(m_grid, Qt::Key_Insert, [this] {
        const std::optional<TableRow> row = m_grid->current();
        if (!row)
            return;
        const int added = m_buffer.append(row->record());
        // The grid must show the appended row before that row can be made current.
        m_grid->showEditedAgain();
        m_grid->setCurrentRow(added);
    });
    onKey(m_grid, Qt::Key_Delete, [this] {
        if (const std::optional<TableRow> row = m_grid->current())
            m_grid->toggleDeleted(row->index());
    });
}

void EditWindow::done(int result)
{
    // Typing still under way has to reach the buffer first, or isModified would miss the last
    // entry.
    finishInput(focusWidget());
    m_grid->commitTyping();
    if (!m_buffer.isModified() || ws.attempt([this] { m_buffer.save(m_store); }))
        Screen::done(result);
    else
        m_grid->showEditedAgain();
}

} // namespace jaje
