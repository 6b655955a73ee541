#pragma once

#include "platform/dbase/dbase_table.h"

namespace jaje {

// The content of a dBase file of the rows in their own columns, for a copy of another program's table: each
// column as wide as its values need, a name too long for dBase cut to ten bytes and numbered where the cut
// repeats an earlier one.
QByteArray dbaseCopyOf(const Table &rows);

} // namespace jaje
