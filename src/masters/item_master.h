#pragma once

#include "masters/carry_forward.h"
#include "workstation/books.h"

// jego110: the firm's items, each under its major class, middle class and a serial of its own.
namespace jaje {

constexpr char itemTable[] = "jego110";
inline const MonthColumns itemMonths{"k1_qty00", "K1_I_QTY", "K1_O_QTY"};

enum class ItemOrder { Codes, Names };

// The list that the screen shows and exports: 코드1, 코드2, 코드3, 품목이름 … 회사구분, 법인코드, 공장코드.
Table itemList(const CompanyScope &scope, const Table &items, ItemOrder order);

// Stores the entered columns, with k1_code1 and k1_code2, under the serial after the firm's highest,
// whatever the classes, and returns that serial. The listed items give the columns left empty or zero.
QString registerItem(Books &books, const Table &listed, const Record &entered);
// Sets the entered columns of the firm's item whose three codes they hold; the codes stay. The rows changed.
int changeItem(Books &books, const Record &entered);
int deleteItem(Books &books, const QString &code1, const QString &code2, const QString &code3);

// The printed list: one row for each code whose classes are in the class lists, in code order, with the
// names of the classes.
Table printedItems(const Table &items, const Table &kind1, const Table &kind2);

} // namespace jaje
