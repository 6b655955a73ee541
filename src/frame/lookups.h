#pragma once

#include "workstation/workstation.h"

class QWidget;

// The pick lists behind the code boxes. A failed read throws, so that the box stays as it was.
namespace jaje {

// Digits are the beginning of a code and anything else part of a name; a text that begins with as many zeros
// or nines as a code has lists every row, opening on the first or the last. The answer is the code of the row
// on which the list is closed, blank when it is empty.
QString 거래처찾기(Workstation &ws, QWidget *parent, const QString &text);
QString 품목코드찾기(Workstation &ws, QWidget *parent, const QString &text);

// A customer of the sales side by part of its name: 거래처코드, 거래처명칭 and 운반거리, blank when none
// matches. The empty text takes the first by name without asking.
Record look_ger4(Workstation &ws, QWidget *parent, const QString &text);

} // namespace jaje
