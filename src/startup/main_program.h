#pragma once

#include "frame/catalogue.h"

namespace jaje {

// Opens the main window and returns when it has closed.
void runMainProgram(Workstation &ws, const Catalogue &screens);

} // namespace jaje
