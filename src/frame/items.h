#pragma once

#include "workstation/books.h"

// jego110, the item master, as every screen reads it.
namespace jaje {

// Every column of the firm's items, in code order.
Table readItems(Books &ws);
// The eight-character code of such a row: major class, middle class and serial.
Expr itemCode();
// t_jego11: the item list that the item master and the slip screen show, in the order of the rows given.
Table t_jego11(const CompanyScope &ws, const Table &items);

} // namespace jaje
