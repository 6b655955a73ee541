#pragma once

#include "workstation/workstation.h"

class QWidget;

namespace jaje {

enum class Approval { Boxes, None };

// Previews or prints, as 미리보기 says, the layout of the report name over the rows. The layout gets the
// firm's title, today's date, the report's approval boxes, and the variables given.
void printReport(Workstation &ws, const QString &reportName, const Table &rows, QWidget *parent,
                 const Record &variables = {}, Approval approval = Approval::Boxes);
void editReportLayout(Workstation &ws, const QString &reportName, const Table &rows, QWidget *parent,
                      const Record &variables = {});

} // namespace jaje
