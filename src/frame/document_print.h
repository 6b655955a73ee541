#pragma once

#include "platform/table/table.h"

namespace jaje {

// What a print of older documents prints: one run of the report's layout over each table.
namespace documentPrints {

// Kind 2: the lines of the current document on one form, numbered as that document, with blank lines up to
// the form's count. Read as numbers, "2026031601" and "2026031601 " are the same document.
Table currentForm(const Table &rows, const QString &number, const QString &reportName);
// Kind 1: each document of the range once, in number order from its lower end, up to the first number that
// holds a "-" after its first character.
std::vector<Table> inRange(const Table &rows, const QString &from, const QString &to);

} // namespace documentPrints

} // namespace jaje
