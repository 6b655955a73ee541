#include "frame/reports.h"

#include "frame/approval.h"
#include "platform/print/printing.h"

namespace jaje {
namespace {

// The firm's layouts are set in its house type and caption their totals so, unless they say otherwise.
const printout::HouseStyle firmStyle{
    .family = Globals::houseFont, .groupTotal = "소  계", .listTotal = "합  계"};

// Everything that the shared heading prints, so that it finds each name on every report.
Record headingVariables(const Workstation &ws)
{
    Record variables{{"tform7", ws.tform7}, {"today", ws.today()}, {"sub_title", ""},
                     {"S_DATE", QDate()},   {"L_DATE", QDate()},   {"chek", 0},
                     {"yang1", ""},         {"결재칸수", 0},       {"gong_prt", ws.gong_prt}};
    for (int boxes = 1; boxes <= mostApprovalBoxes; ++boxes) {
        for (int box = 1; box <= boxes; ++box)
            variables.set(approvalVariable(boxes, box), "");
    }
    return variables;
}

PrintJob jobOf(Workstation &ws, const PrintRequest &print)
{
    Record variables = headingVariables(ws);
    if (print.approval == Approval::Boxes) {
        const Record boxes = approvalVariables(ws, print.reportName);
        ws.approval = ws.approval.with(boxes); // what gul leaves, for whoever reads it
        variables = variables.with(boxes);
    }
    const QString own = ws.path("PRINT/" + print.reportName + ".layout");
    printout::Paper paper = printout::paperOf(own);
    paper.shift += print.shift;
    if (print.printer)
        paper.printer = *print.printer;
    return {print.layout.isEmpty() ? own : ws.path("PRINT/" + print.layout + ".layout"),
            print.rows,
            variables.with(print.variables),
            firmStyle,
            print.pictures,
            paper};
}

} // namespace

void printReport(Workstation &ws, const PrintRequest &print, QWidget *parent)
{
    const PrintJob job = jobOf(ws, print);
    if (print.preview)
        ws.printing.preview(job, parent);
    else
        ws.printing.print(job);
}

void editReportLayout(Workstation &ws, const PrintRequest &print, QWidget *parent)
{
    ws.printing.editLayout(jobOf(ws, print), parent);
}

} // namespace jaje
