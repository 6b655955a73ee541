#pragma once

#include "workstation/books.h"

// The masters number their rows with codes of four digits and leading zeros, "0001" to "9999".
namespace jaje {

// Inserts the row that `row` makes for the code after the highest among the codes that the condition
// selects, each counting by its leading digits, and returns that code. Refused after 9999.
QString insertUnderNextCode(Books &books, const QString &table, const QString &codeColumn,
                            const Sql &condition, const std::function<Record(const QString &code)> &row);

} // namespace jaje
