#pragma once

#include "workstation/settings.h"

namespace jaje {

// The statements with which jaje-setup makes the tables and indexes of new books on the settings' engine,
// worded by its dialect without a server, each on a line of its own that ends in ";". A line starting with
// "--" names the database in which the statements after it run.
QStringList newBooksScript(const Settings &settings, const QString &directory);

} // namespace jaje
