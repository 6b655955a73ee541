#pragma once

#include "masters/carry_forward.h"
#include "workstation/books.h"

// jego120: the partners whom materials come from and go to, shared by every company.
namespace jaje {

constexpr char partnerTable[] = "jego120";
inline const MonthColumns partnerMonths{"k2_i_amt00", "K2_I_AMT", "K2_O_AMT"};

// Every column of every partner, in code order.
Table readPartners(Books &books);
// Stores the entered columns under the code after the highest and returns that code. The listed partners
// give the columns left empty or zero: the amounts, K2_MISU00 among them, start at 0.
QString registerPartner(Books &books, const Table &listed, const Record &entered);
// Both return the rows changed.
int changePartner(Books &books, const QString &code, const Record &entered);
int deletePartner(Books &books, const QString &code);

} // namespace jaje
