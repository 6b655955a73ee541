#pragma once

#include "workstation/workstation.h"

class QLineEdit;
class QWidget;

// The older pick lists. Each opens under the box that it serves and lists the rows that hold its text.
namespace jaje {

// A value of one column of the table; blank when none is picked.
QString serch(Workstation &ws, QWidget *box, const QString &text, const Table &table, const QString &column);
// A partner of jego120 by part of its name, every column. Where no name holds the text it says so and
// empties the box.
Record ger_serch(Workstation &ws, QLineEdit *nameBox, const QString &text);
// An item of the company by part of its name, every column.
Record pum_serch(Workstation &ws, QWidget *box, const QString &text);

} // namespace jaje
