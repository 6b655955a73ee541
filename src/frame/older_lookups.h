#pragma once

#include "workstation/workstation.h"

class QWidget;

// The lookups of older screens. Each list stands below the control that it serves.
namespace jaje {

// A value of one column of a server table: all of them, or those holding the text. Blank when none.
QString serch(Workstation &ws, QWidget *control, const QString &text, const QString &column,
              const QString &table);
// Every column of the partner chosen from those whose name holds the text; blank, after saying so, when none.
Record ger_serch(Workstation &ws, QWidget *control, const QString &text);
// Every column of the firm's item chosen from those whose name holds the text, and its 회사구분.
Record pum_serch(Workstation &ws, QWidget *control, const QString &text);

} // namespace jaje
