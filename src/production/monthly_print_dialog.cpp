/*
 * Asks for a month, works out its production report and sends it to the form MSENGSAN. The
 * dialog's constructor takes the print choices from the opening record and holds them until
 * print() reads the log, builds the report and hands both to prt_seng. prt_seng makes the working
 * copy of the form, fills in rows and variables, and prints or previews it.
 */
#include "production/monthly_print_dialog.h"

#include "platform/ui/boxes.h"
#include "platform/ui/focus_rules.h"
#include "workstation/local_tables.h"

#include <QPushButton>
#include <QScopeGuard>

namespace jaje {

void prt_seng(Workstation &ws, const MonthOfProduction &report, const DocumentPrint &print, bool preview,
              QWidget *parent)
{
    // Whatever happens, the production screen's next print is the daily document.
    const auto daily = qScopeGuard([&ws] { ws.finame = "SENGSAN"; });
    const QString printer = print.printer.trimmed();
    // An empty name passes this check; a name that is not among the printers is refused before a
    // working copy is made.
    if (!printer.isEmpty() && !ws.printing.printers().contains(printer))
        throw unknownPrinter(printer);
    PrintRequest request = workingCopy(ws, "MSENGSAN", print, preview, [](const QString &expression) {
        return documentPrints::headingNames().contains(expression.trimmed(), Qt::CaseInsensitive);
    });
    request.rows = monthlyPrintRows(report.MPAN);
    request.variables = ws.approval.with(report.variables());
    request.approval = Approval::None;
    // A preview runs once whatever the number of copies, and a count of 0 or less still prints
    // one.
    for (int copy = 0; copy < (preview ? 1 : std::max(print.copies, 1)); ++copy)
        printReport(ws, request, parent);
}

// Each choice missing from the opening record has a default: one copy, no blank forms, margins of
// 0, no preview, and the workstation's own lq1551 as the printer.
생산월보인쇄::생산월보인쇄(Workstation &workstation, QWidget *parent, const Record &opening)
    : Screen(workstation, "prt_seng", "생산월보", TitleButtons::Close, parent),
      m_print{.copies = opening.valueOr(u"copies", 1).integer(),
              .blankForms = opening.valueOr(u"빈양식인쇄매수", 0).integer(),
              .topMargin = opening.valueOr(u"top_margin", 0).integer(),
              .leftMargin = opening.valueOr(u"hor_margin", 0).integer(),
              .printer = opening.valueOr(u"lq1551", ws.lq1551).text()},
      m_preview(opening.valueOr(u"preview", 0).integer() != 0),
      m_month(new TextBox("월", {.columns = 7, .maxLength = 6, .digitsOnly = true}))
{
    using namespace form;
    const QDate day = opening.valueOr(u"ssdate", QDate()).date();
    // Without a valid ssdate the month is that of today; 15 March 2026 gives 202603.
    m_month->setValue((day.isValid() ? day : ws.today()).toString("yyyyMM"));
    m_month->setToolTip("년도 네자리와 월 두자리 (예: 202603)");
    const QString caption = m_preview ? "미리보기" : "인 쇄";
    setContent(
        Column{Fields{{{"생산월보 월", m_month}}},
               Row{space, button("확인", caption, [this] { print(); }), closeButton("취소", "취  소")}});
    m_month->setFocus();
}

void 생산월보인쇄::print()
{
    // The focused box finishes its input before the month is read from it. A Refusal thrown by
    // 생산월보 or prt_seng skips accept(), so the dialog is not accepted.
    finishInput(focusWidget());
    const MonthOfProduction report = 생산월보(localTable(ws, local::sengsan).read(), m_month->trimmed());
    prt_seng(ws, report, m_print, m_preview, this);
    accept();
}

} // namespace jaje
