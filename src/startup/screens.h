#pragma once

#include "frame/catalogue.h"

namespace jaje {

// Every screen that can be opened by name.
Catalogue allScreens(Workstation &ws);

} // namespace jaje
