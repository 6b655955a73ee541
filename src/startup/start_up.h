#pragma once

#include "workstation/workstation.h"

namespace jaje {

// The whole run, from the update check to the closing of the main window. Returns the exit status.
int runJaje(Workstation &ws);

} // namespace jaje
