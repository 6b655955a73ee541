// The prints of the statement screen's page: the month's lists, the correction report and the monthly sales
// summary, with the switches for the preview and the layout editor.
#include "platform/ui/boxes.h"
#include "platform/ui/date_box.h"
#include "platform/ui/grid.h"
#include "sales/sales_summary.h"
#include "sales/statement_screen.h"

#include <QCheckBox>
#include <QPushButton>

namespace jaje {

using namespace form;

Item 명세서::printCommands()
{
    QPushButton *status = button("인쇄", "인쇄", [this] { printStatus(StatusOrder::ByName); });
    status->setToolTip("인쇄작업을 합니다");
    onRightClick(status, [this] { openLastExport(); });
    QPushButton *bySerial = button("현황인쇄", "현 황 인 쇄", [this] { printStatus(StatusOrder::BySerial); });
    onRightClick(bySerial, [this] { editReportLayout(ws, printOf("명_현황", {}), this); });
    QPushButton *summary = button("매출집계표확인", "매출집계표확인",
                                  writing<"명세서", "매출집계표확인">([this] { 매출집계표확인(); }));
    onRightClick(summary,
                 [this] { editReportLayout(ws, printOf("매출집계", {}, m_summaryVariables), this); });
    m_summaryVariables = summaryVariables({.workDate = m_workDate->value(), .period = periodOfBoxes()});
    return Row{status,
               bySerial,
               button("거래처별인쇄", "거래처별인쇄", [this] { printLinesByCustomer(); }),
               button("규격별인쇄", "규격별 인쇄", [this] { printLinesBySpecification(); }),
               button("정정내역인쇄", "정정내역인쇄", [this] { printCorrections(); }),
               summary};
}

// They hold for every print of the page.
Item 명세서::printSwitches()
{
    return Row{previewBox("미리보기", "미 리  보 기"), layoutBox("인쇄위치조정")};
}

Period 명세서::periodOfBoxes() const
{
    return {m_periodStart->value(), m_periodEnd->value()};
}

void 명세서::printPage(const QString &reportName, const Table &rows, const Record &variables)
{
    ws.finame = reportName;
    printReport(ws, printOf(reportName, rows, variables), this);
}

void 명세서::printStatus(StatusOrder order)
{
    const CustomerRange range(m_firstCustomer->text(), m_lastCustomer->text());
    printPage("명_현황", statusList(m_list->rows(), order, range));
}

void 명세서::printLinesByCustomer()
{
    const CustomerRange range(m_firstCustomer->text(), m_lastCustomer->text());
    m_customerSummary = linesByCustomer(linesOfMonth(ws, m_workDate->value()), range);
    printPage("명_거래", m_customerSummary);
}

void 명세서::printLinesBySpecification()
{
    const SpecificationRange range(m_firstSpecification->text(), m_lastSpecification->text());
    printPage("명_규격", linesBySpecification(linesOfMonth(ws, m_workDate->value()), range));
}

void 명세서::printCorrections()
{
    const Period period = periodOfBoxes();
    requireSoundPeriod(period);
    ws.finame = "정정내역";
    const Table pairs = correctionReport(ws, period);
    if (pairs.isEmpty()) {
        ws.messages.show({"해당 데이터가 없읍니다!"});
        return;
    }
    printPage("정정내역", pairs);
}

void 명세서::매출집계표확인()
{
    // The period is read from its boxes, not from the statement last chosen in the list: the balance that
    // the run keeps must be of the period that the clerk sees.
    const Period period = periodOfBoxes();
    requireSoundPeriod(period);
    ws.finame = "매출집계";
    recoverSummary(ws);
    const SummaryRun run = readSummary(ws, m_workDate->value(), period);
    m_summaryVariables = summaryVariables(run);
    // A single page whose figures are variables, printed even for a period without statements. The heading
    // shows the summary's period, not the first statement's.
    const Outputs identity{"d31_wdate", "d52_si", "d11_code", "d11_cname"};
    Table page = run.headers.select(identity).picked({});
    page.append(run.headers.isEmpty() ? Record() : run.headers.select(identity)[0].record());
    printPage("매출집계", page, m_summaryVariables.with({{"S_DATE", period.first}, {"L_DATE", period.last}}));
    storeSummary(ws, run);
    readList();
}

} // namespace jaje
