#pragma once

#include "platform/sql/connection.h"

namespace jaje {

// The two kinds, the first-use date and the rebar mapping, each where it is missing.
void provideFirstRows(Connection &materials, QDate today);
// Widens the password column and hashes the passwords that are still in the clear.
void protectPasswords(Connection &materials);
// Creates the account, or gives the existing one this password and level "A".
void setAdministrator(Connection &materials, const QString &id, const QString &password);

} // namespace jaje
