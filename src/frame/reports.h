#pragma once

#include "platform/print/printing.h"
#include "workstation/workstation.h"

class QWidget;

namespace jaje {

enum class Approval { Boxes, None };

// One print of a report: the layout of its name over the rows. The layout gets the firm's title, today's
// date, the report's approval boxes, and the variables given.
struct PrintRequest {
    QString reportName;
    Table rows;
    Record variables = {};
    bool preview = true; // else straight to the default printer
    Approval approval = Approval::Boxes;
    QHash<QString, Picture> pictures = {}; // painted where the layout names them
    QString layout = {};                 // a layout of another name, such as a rewritten copy of the report's
    QPointF shift = {};                  // of the page, besides the report's own, in millimetres
    std::optional<QString> printer = {}; // in place of the report's own
};

// Previews or prints. The screen sets finame itself, where the firm's screens do.
void printReport(Workstation &ws, const PrintRequest &print, QWidget *parent);
void editReportLayout(Workstation &ws, const PrintRequest &print, QWidget *parent);

} // namespace jaje
