#pragma once

#include "workstation/books.h"

// The customers and their sites as the statement screen looks them up: a text is found anywhere in a code or
// a name, as typed, and the rows come in the server's order.
namespace jaje {

// d11_code and d11_cname of the customers whose code holds the text, letter case counting.
Table customersByCode(Books &books, const QString &text);
// The same with D11_tel, D11_fax and D11_hp, for those whose name holds it.
Table customersByName(Books &books, const QString &text);
// d16_code and d16_cname of the customer's sites whose name holds the text.
Table sitesNamed(Books &books, const QString &customerCode, const QString &text);

} // namespace jaje
