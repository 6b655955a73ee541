#pragma once

#include "workstation/workstation.h"

namespace jaje {

// Logs the user in if ID and password are an account's.
bool checkLogin(Workstation &ws, const QString &id, const QString &password);

} // namespace jaje
