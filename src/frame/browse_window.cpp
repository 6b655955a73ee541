/*
 * Shows a local table in an editable grid and remembers the column widths under the window's name.
 * browseColumns reads the kept widths while the window is being built; dragging a column border
 * sets a flag, and done() writes the widths back if it is set. Windows of the same name therefore
 * share their widths.
 */
#include "frame/browse_window.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QSettings>

namespace jaje {
namespace {

constexpr char widthsFile[] = "DAT/browse.ini";

QString widthsKey(const QString &windowName)
{
    return "browse/" + windowName;
}

} // namespace

std::vector<GridColumn> browseColumns(Workstation &ws, const QString &windowName,
                                      const std::vector<BrowseColumn> &columns)
{
    const QStringList kept =
        QSettings(ws.path(widthsFile), QSettings::IniFormat).value(widthsKey(windowName)).toStringList();
    const int digit = QFontMetrics(QGuiApplication::font()).horizontalAdvance(u'0');
    std::vector<GridColumn> shown;
    for (const BrowseColumn &column : columns) {
        // Widths are kept by position, not by field: when the order of the columns changes, the
        // old widths land on other columns.
        const qsizetype at = qsizetype(shown.size());
        // A missing, zero or unreadable width falls back to the characters: 10 of them at 8 pixels
        // a digit give 92.
        const int width =
            at < kept.size() && kept[at].toInt() > 0 ? kept[at].toInt() : column.characters * digit + 12;
        shown.push_back(
            {.caption = column.heading, .source = column.field, .typed = column.isTyped, .width = width});
    }
    return shown;
}

BrowseWindow::BrowseWindow(Workstation &workstation, const QString &name, const QString &title,
                           const char *table, const std::vector<BrowseColumn> &columns, QWidget *parent)
    : Screen(workstation, name, title, TitleButtons::All, parent),
      m_list(new LocalGrid(ws, table, browseColumns(workstation, name, columns),
                           [this](Action typed) { return writing<"자료창", "칸 입력">(std::move(typed)); }))
{
    int width = m_list->verticalScrollBar()->sizeHint().width() + 2 * m_list->frameWidth();
    for (int column = 0; column < m_list->model()->columnCount(); ++column)
        width += m_list->columnWidth(column);
    m_list->setMinimumWidth(width); // every column in sight as it opens
    setContent(form::Column{form::stretched(m_list)});
    // m_blankRow is read when the key is pressed, so a restrictTo after construction still counts.
    onKey(m_list, Qt::Key_Insert, writing<"자료창", "Insert">([this] { m_list->addCopy(m_blankRow); }));
    onKey(m_list, Qt::Key_Delete, writing<"자료창", "Delete">([this] { m_list->deleteRow(); }));
    // Only a width that the user drags is kept, so that opening and closing writes nothing.
    connect(m_list->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this] { m_widthsDragged = m_widthsDragged || QGuiApplication::mouseButtons() != Qt::NoButton; });
}

void BrowseWindow::done(int result)
{
    // The result plays no part: a cancelled window keeps its dragged widths too.
    if (m_widthsDragged)
        keepWidths();
    Screen::done(result);
}

void BrowseWindow::restrictTo(std::function<bool(const TableRow &)> shown, Record blankRow)
{
    m_list->restrictTo(std::move(shown));
    m_blankRow = std::move(blankRow);
}

std::optional<Record> BrowseWindow::currentRow() const
{
    const std::optional<TableRow> row = m_list->current();
    return row ? std::optional(row->record()) : std::nullopt;
}

void BrowseWindow::keepWidths()
{
    // Columns that were not dragged are written as well, so after the first drag their number of
    // characters no longer sets their width.
    QStringList widths;
    for (int column = 0; column < m_list->model()->columnCount(); ++column)
        widths << QString::number(m_list->columnWidth(column));
    // objectName() has to equal the name given to the constructor, because the widths are looked
    // up under that one.
    QSettings(ws.path(widthsFile), QSettings::IniFormat).setValue(widthsKey(objectName()), widths);
}

} // namespace jaje
