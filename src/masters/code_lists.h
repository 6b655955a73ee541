#pragma once

#include "workstation/books.h"

#include <optional>

// The short lists of two-digit codes and their names: the item classes and the partner kinds.
namespace jaje {

struct CodeList {
    const char *table;
    QString code; // the columns
    QString name;
};

// The rows that have a code, in the order of the codes.
Table readCodes(Books &books, const CodeList &list);
// The highest code plus one, in as many digits, so that 99 is followed by 00; "01" for an empty list.
QString nextCode(const Table &codes, const QString &column);
// Stores the code, or where there is none the next one as the table stands, and returns it. A code that the
// table holds already is refused.
QString addCode(Books &books, const CodeList &list, const std::optional<QString> &code, const QString &name);
// Refuses a code that is no longer there.
void deleteCode(Books &books, const CodeList &list, const QString &code);

} // namespace jaje
