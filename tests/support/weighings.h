#pragma once

#include <QString>

namespace jaje {

// A truck scale's database in the directory, with 12 weighings of flag "1" on 4 March 2015, 3 and one of
// flag "0" on the 5th and one of flag "0" on the 6th, registered as a data source of a name of its own,
// which it returns.
QString storeWeighings(const QString &directory);

} // namespace jaje
