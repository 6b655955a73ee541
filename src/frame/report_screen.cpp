/*
 * Runs a report from its definition: the controls are read into a selection, the query fills the
 * grid, and printing takes the rows from there. The selection behind the shown rows is kept, so
 * that a change in the books repeats the same query even if the controls have been altered since.
 * Controls that a definition leaves out stay null and fall back to defaults.
 */
#include "frame/report_screen.h"

#include "frame/reports.h"
#include "platform/ui/boxes.h"
#include "platform/ui/choices.h"
#include "platform/ui/date_box.h"
#include "workstation/today.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QScopeGuard>

namespace jaje {

// The base class reads the name and title before the definition is moved into its member. The
// members built after it use that member, so it must stay declared ahead of them.
ReportScreen::ReportScreen(Workstation &workstation, ReportDefinition definition, QWidget *parent)
    : WorkScreen(workstation, definition.name, definition.title, parent), m_definition(std::move(definition)),
      m_codes(m_definition.range, "시작코드", "끝코드"), m_firstDay(new DateBox("시작일자", ws.clock)),
      m_lastDay(new DateBox("끝일자", ws.clock)), m_grid(new Grid("Grid1", m_definition.columns)),
      m_message(new QLabel)
{
    if (!m_definition.caption.isEmpty())
        setWindowTitle(m_definition.caption);
    // Today's date globals and the supplier list of the range boxes are read afresh, as the firm's report
    // screens do on loading. No screen takes its day from c_date, so this moves no other window's day.
    if (m_definition.refreshesToday)
        ws.attempt([this] { 요일구분(ws); });
    m_message->setObjectName("msg");
    onBooksChanged(m_definition.shows, [this] { reread(); });
}

void ReportScreen::reread()
{
    // Uses the kept selection and not the controls, so a half-typed new range does not slip in
    // when another window writes.
    m_grid->setRowsKeeping(query(m_shown));
    if (m_grid->hasFocus()) // what stands beside the list follows the row the clerk is on
        emit m_grid->chosen();
}

void ReportScreen::start()
{
    // Set before the first query. The definition needs at least one view here.
    if (m_definition.namesReport == NamesReport::OnOpening)
        ws.finame = m_definition.views.front().reportName;
    매입소모일보();
}

Selection ReportScreen::selection() const
{
    // Views count from 1, and the second order option means by name. Without these controls the
    // selection is view 1, not by name, with an empty kind.
    return {.period = {m_firstDay->value(), m_lastDay->value()},
            .codes = m_codes.value(),
            .kind = m_kindCode ? m_kindCode->trimmed() : QString(),
            .view = m_views ? m_views->value() : 1,
            .byName = m_order && m_order->value() == 2};
}

void ReportScreen::매입소모일보()
{
    m_shown = selection();
    if (m_definition.namesReport == NamesReport::OnEveryUse)
        ws.finame = reportName();
    // Emptied with the new columns before the query, so a query that throws leaves no rows of the
    // earlier selection behind.
    m_grid->setRows({}, columns(m_shown));
    {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        // Also runs when the query throws. The inner block must end before the closing message is
        // set, or this guard would wipe it.
        const auto idle = qScopeGuard([this] {
            QGuiApplication::restoreOverrideCursor();
            m_message->clear();
        });
        m_message->setText("잠시만 기다리세요...");
        // The query holds up the event loop, so the waiting message has to be laid out and painted
        // now.
        layout()->activate();
        repaint();
        m_grid->setRows(query(m_shown));
    }
    m_message->setText(m_definition.doneMessage);
    if (m_definition.focusesGrid)
        m_grid->choose();
}

void ReportScreen::chooseKind()
{
    m_kindCode->setValue(m_kindChoice->code());
    m_kindName->setValue(m_kindChoice->name());
    ws.chosenKind = m_kindChoice->code();
    if (m_definition.namesKind)
        ws.거래구분 = m_kindChoice->name();
}

const ReportView &ReportScreen::view() const
{
    // The option's value counts from 1 and the vector from 0: view 2 is element 1.
    return m_definition.views[selection().view - 1];
}

QString ReportScreen::reportName() const
{
    return view().reportName;
}

Record ReportScreen::reportVariables() const
{
    // Dates and codes come from the selection behind the rows, so the printed range matches the
    // printed rows.
    return {{"S_DATE", m_shown.period.first},
            {"L_DATE", m_shown.period.last},
            {"S_CODE", m_shown.codes.first},
            {"L_CODE", m_shown.codes.last},
            {"chek", view().chek > 0 ? view().chek : m_shown.view},
            {"sub_title", view().subTitle},
            {"거래구분", ws.거래구분}}; // named on the screens that name it, which need not be this one
}

void ReportScreen::인쇄()
{
    if (confirm(" 인쇄하시겠습니까?", "인쇄 확인")) {
        ws.finame = reportName();
        printReport(ws, printOf(reportName(), currentRows(), reportVariables()), this);
    }
}

} // namespace jaje
