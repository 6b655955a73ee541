#pragma once

#include "support/office.h"

namespace jaje {

class Grid;

// Statements 1 and 2 of March 2026, the work month, and statement 1 of February:
//   March 1  200001 경산교육지원청, all sites, 청구, kind 1: 10 and 2 at 55,000 of class 2 (VAT inside):
//            500,000 + 50,000 and 100,000 + 10,000; totals 12, 600,000, 60,000
//   March 2  100001 한빛건설(주), site 0001, 영수, kind 4: 3 at 60,000 of class 1: 180,000 + 18,000
//   Feb.  1  100001, 1 at 58,000: 58,000 + 5,800
// with the two customers and three specifications.
void furnishStatements(Office &office);

// Serial, customer, kind, totals and issue kind of the month's statements.
QStringList statementsOf(Books &books, QDate month);
// Line number, customer, quantity, price, amount and VAT of a statement's lines.
QStringList linesOfStatement(Books &books, QDate month, int serial);

// Lets the steps that the screens leave for after the event of the moment run: stores, notices, rereads.
void settle();
// Types into a cell of the grid, or empties it, and ends the entry with Enter, as a clerk does.
void typeIn(Grid &grid, int row, int column, const QString &text);

} // namespace jaje
