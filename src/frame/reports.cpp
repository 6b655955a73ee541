#include "frame/reports.h"

#include "frame/approval.h"
#include "platform/print/printing.h"

namespace jaje {
namespace {

// Everything that the shared heading prints, so that it finds each name on every report.
Record headingVariables(const Workstation &ws)
{
    Record variables{{"tform7", ws.tform7}, {"today", ws.today()}, {"sub_title", ""}, {"S_DATE", QDate()},
                     {"L_DATE", QDate()},   {"chek", 0},           {"yang1", ""},     {"결재칸수", 0}};
    for (int boxes = 1; boxes <= mostApprovalBoxes; ++boxes) {
        for (int box = 1; box <= boxes; ++box)
            variables.set(approvalVariable(boxes, box), "");
    }
    return variables;
}

PrintJob jobOf(Workstation &ws, const QString &reportName, const Table &rows, const Record &own,
               Approval approval)
{
    ws.finame = reportName;
    Record variables = headingVariables(ws);
    if (approval == Approval::Boxes) {
        gul(ws);
        variables = variables.with(ws.approval);
    }
    return {ws.path("PRINT/" + reportName + ".layout"), rows, variables.with(own)};
}

} // namespace

void printReport(Workstation &ws, const QString &reportName, const Table &rows, QWidget *parent,
                 const Record &variables, Approval approval)
{
    const PrintJob job = jobOf(ws, reportName, rows, variables, approval);
    if (ws.미리보기 == 1)
        ws.printing.preview(job, parent);
    else
        ws.printing.print(job);
}

void editReportLayout(Workstation &ws, const QString &reportName, const Table &rows, QWidget *parent,
                      const Record &variables)
{
    ws.printing.editLayout(jobOf(ws, reportName, rows, variables, Approval::Boxes), parent);
}

} // namespace jaje
