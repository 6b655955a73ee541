#pragma once

#include "sales/statements.h"

// Statements made by hand and taken away again.
namespace jaje {

// 임의발행: the header of the statement and its first line, empty but for the customer, the site and the
// dates, stored together under the month's next serial, which it returns.
int issueByHand(Books &books, const NewStatement &statement);

// The statement's header and its lines, of its month only; nothing when it is no longer there.
void deleteStatement(Books &books, StatementKey statement);

} // namespace jaje
