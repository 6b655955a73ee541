/*
 * Runs the work that master screens share. A derived screen hands its columns, orders and captions
 * to the constructor, calls arrange() once its own boxes exist, and reads the list when it starts.
 * After that the current row drives the screen: reread() shows what readList() returns, picks a
 * row and lets the grid's chosen signal reach fill(), while calculate() passes figuresOf() through
 * carryForward() into the number boxes. Those boxes are created in the constructor but get their
 * names and places only in figures(), which arrange() calls.
 */
#include "masters/master_screen.h"

#include "platform/ui/boxes.h"
#include "platform/ui/choices.h"
#include "platform/ui/date_box.h"
#include "workstation/today.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace jaje {

using namespace form;

// readList() and fill() are pure virtual here, so the constructor must not read the list; the
// first reread() has to wait until the derived screen is complete.
MasterScreen::MasterScreen(Workstation &workstation, const QString &name, const QString &title,
                           QWidget *parent, std::vector<GridColumn> columns, QStringList orders,
                           Figures figures)
    : WorkScreen(workstation, name, title, parent), m_list(new Grid("Grid1", std::move(columns))),
      m_order(new OptionGroup("sortopt", orders)),
      m_workDate(new DateBox("작업일자", ws.clock, {.allowsBlank = false})), m_figures(std::move(figures))
{
    // The row is looked up again when the signal arrives, and with no current row the boxes keep
    // what they hold.
    on(m_list, &Grid::chosen, [this] {
        if (const auto row = m_list->current())
            fill(*row);
    });
    m_workDate->setValue(ws.today());
    // The workstation gets the starting date at once, since the handler below passes a date on
    // only when the box is left.
    setWorkDate(ws, m_workDate->value());
    onLeave(m_workDate, [this] { setWorkDate(ws, m_workDate->value()); });
    for (auto &box : m_totals)
        box = new NumberBox({}, m_figures.mask, true);
    for (int month = 0; month < 12; ++month) {
        m_monthlyReceipts[month] = new NumberBox({}, m_figures.monthMask, true);
        m_monthlyIssues[month] = new NumberBox({}, m_figures.monthMask, true);
    }
}

void MasterScreen::reread(const std::function<std::optional<int>(const Table &)> &current, Fill fill)
{
    // The rows must be in the grid before `current` is asked, because the index it returns is used
    // as a position in the grid's own rows. A row that is not found falls back to index 0.
    m_list->setRows(readList());
    m_list->setCurrentRow(current(m_list->rows()).value_or(0));
    if (fill == Fill::Boxes)
        m_list->choose();
}

void MasterScreen::followChangesOf(const QString &table, const QStringList &key)
{
    // The key is captured by value because the handler runs long after this call has returned.
    onBooksChanged({table}, [this, key] { m_list->setRowsKeeping(readList(), key); });
}

void MasterScreen::calculate()
{
    const auto row = m_list->current();
    // Without a current row an empty Record goes in, so the boxes are still written and do not
    // keep another row's figures. The month comes from the date box at this moment, so a new work
    // date shows only after another calculation.
    const CarryForward result =
        carryForward(row ? figuresOf(*row) : Record(), m_figures.columns, m_workDate->value().month());
    // The position ties each figure to its caption: entry 0 lands in the box that figures() labels
    // with captions[0]. Reordering one list without the other would mislabel amounts.
    const std::array totals{result.brought,  result.previousReceipts, result.previousIssues,
                            result.receipts, result.issues,           result.closing};
    for (size_t box = 0; box < totals.size(); ++box)
        m_totals[box]->setValue(totals[box]);
    for (size_t month = 0; month < 12; ++month) {
        m_monthlyReceipts[month]->setValue(result.monthlyReceipts[month]);
        m_monthlyIssues[month]->setValue(result.monthlyIssues[month]);
    }
    // Choosing the current row again refills the entry boxes from the list, so text typed but not
    // yet stored is replaced.
    m_list->choose();
}

void MasterScreen::arrange(const Item &entry, QWidget *firstBox, const Actions &actions, QWidget *hidden)
{
    // Set before the event filter is installed, because eventFilter() uses this pointer without a
    // null check.
    m_firstBox = firstBox;
    m_list->installEventFilter(this);
    std::vector<Item> buttons{previewBox("Check1", "인쇄미리보기"),
                              space,
                              button("등록", "등록", actions.add, Qt::Key_F2),
                              button("수정", "수정", actions.change, Qt::Key_F3),
                              button("삭제", "삭제", actions.remove),
                              button(
                                  "계산", "계산", [this] { calculate(); }, Qt::Key_F4)};
    buttons.insert(buttons.end(), actions.codeLists.begin(), actions.codeLists.end());
    buttons.insert(buttons.end(), {button("인쇄", "인쇄", actions.print, Qt::Key_F9), exportButton("엑셀"),
                                   closeButton("종료", "종료")});
    // The optional widget joins the button row so that the layout takes it in; the explicit hide()
    // keeps it invisible when the screen is shown.
    if (hidden) {
        hidden->hide();
        buttons.insert(buttons.begin(), hidden);
    }
    setContent(Column{Row{field("작업일자", m_workDate), space, operatorStrip()},
                      Group("", Column{entry, Row{m_order, space}}), stretched(m_list), Group("", figures()),
                      Row(buttons)});
}

// Two bands of six months, with the carry-forward figures in a column beside them, so that the screen fits
// beside the side panel of a small desktop.
Item MasterScreen::figures()
{
    constexpr int monthsABand = 6;
    auto *panel = new QWidget;
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins({});
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    for (int month = 0; month < 12; ++month) {
        // Each band takes three grid rows: captions, receipts, issues. Index 7, the eighth month,
        // gives band 3 and column 2, so its caption is in row 3 and its boxes are in rows 4 and 5.
        const int band = 3 * (month / monthsABand);
        const int column = 1 + month % monthsABand;
        const QString caption = QString("%1월").arg(month + 1);
        grid->addWidget(new QLabel(caption), band, column, Qt::AlignCenter);
        m_monthlyReceipts[month]->setObjectName(m_figures.receipts + caption);
        m_monthlyReceipts[month]->setAccessibleName(m_figures.receipts + " " + caption);
        m_monthlyIssues[month]->setObjectName(m_figures.issues + caption);
        m_monthlyIssues[month]->setAccessibleName(m_figures.issues + " " + caption);
        grid->addWidget(m_monthlyReceipts[month], band + 1, column);
        grid->addWidget(m_monthlyIssues[month], band + 2, column);
    }
    for (int band : {0, 3}) {
        grid->addWidget(new QLabel(m_figures.receipts), band + 1, 0);
        grid->addWidget(new QLabel(m_figures.issues), band + 2, 0);
    }
    // Column 0 holds the row captions and 1 to 6 the months, so 7 is left as a gap and the totals
    // start at 8. Their six rows match the two bands of three.
    constexpr int totalsColumn = monthsABand + 2;
    grid->setColumnMinimumWidth(totalsColumn - 1, 16);
    for (int box = 0; box < 6; ++box) {
        auto *label = new QLabel(m_figures.captions[box]);
        label->setBuddy(m_totals[box]);
        m_totals[box]->setObjectName(m_figures.captions[box]);
        m_totals[box]->setAccessibleName(m_figures.captions[box]);
        grid->addWidget(label, box, totalsColumn, Qt::AlignRight);
        grid->addWidget(m_totals[box], box, totalsColumn + 1);
    }
    return panel;
}

bool MasterScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            m_firstBox->setFocus(Qt::TabFocusReason);
            // Returning true consumes the key, so the grid does not also act on Enter.
            return true;
        }
    }
    return WorkScreen::eventFilter(watched, event);
}

int MasterScreen::order() const
{
    return m_order->value();
}

std::optional<int> firstRow(const Table &)
{
    // Also returned for an empty table, so the result does not prove that a row exists.
    return 0;
}

std::function<std::optional<int>(const Table &)> rowWith(const QString &column, const QString &text)
{
    // Both strings are copied into the function, which outlives the arguments. When nothing
    // matches, reread() settles on the first row.
    return [column, text](const Table &rows) { return rows.find(col(column) == text); };
}

} // namespace jaje
