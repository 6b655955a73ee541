#pragma once

#include "workstation/workstation.h"

namespace jaje {

// Sets sha_j from config.jaje.
void Com_Ini(Workstation &ws);
// Opens the three connections. The first that fails shows its message and ends the program.
void sql_연결(Workstation &ws);
// Checks the local tables and reads the code lists and the first-use date. Each failure has its own box.
void db_open(Workstation &ws);
// Sets ssday from the first-use table, as db_open does; throws what the server refuses.
void readFirstUseDate(Workstation &ws);

} // namespace jaje
