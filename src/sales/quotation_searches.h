#pragma once

#include "workstation/books.h"

// What the quotation's lookups offer. A text is found in a name character for character, letter case
// counting; blanks around it don't count.
namespace jaje {

// d11_code and d11_cname of the customers whose name holds the text, by name.
Table customersForQuotation(Books &books, const QString &text);
// d11_code, d11_cname, d16_code and d16_cname of the sites of the customer (every customer's, for a blank
// code; codes agree as far as the shorter reaches) whose name holds the text: by customer and site name,
// or by their codes where the text is blank.
Table sitesForQuotation(Books &books, const QString &customerCode, const QString &text);
// d14_code and d14_name of the specifications whose name holds the text, every one for a blank text, by name
// and code.
Table specificationsNamed(Books &books, const QString &text);

} // namespace jaje
