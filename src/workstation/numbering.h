#pragma once

#include "workstation/books.h"

namespace jaje {

// Inserts the row that `row` makes. It runs inside the insert's transaction, after the table has been
// locked, so that what it reads there (the highest number, a code already taken) no other workstation
// changes before the insert, not even in an empty table. What it throws takes the transaction back.
void insertLocked(Books &books, const QString &table, const std::function<Record()> &row);
// The same for a step that writes several rows, of this table and of others on its connection: all of
// them are stored, or none.
void writeLocked(Books &books, const QString &table, const std::function<void()> &step);

} // namespace jaje
