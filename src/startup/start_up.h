#pragma once

#include "workstation/workstation.h"

namespace jaje {

// Sets sha_j from config.jaje.
void Com_Ini(Workstation &ws);

// The whole run, from the update check to the closing of the main window. Returns the exit status.
int runJaje(Workstation &ws);

} // namespace jaje
