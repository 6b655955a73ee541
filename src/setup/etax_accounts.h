#pragma once

#include "workstation/settings.h"

namespace jaje {

// The stand-in e-tax service of new books admits the accounts that their settings name, the firm's and the
// test account, with the passwords that the key store or the variables hold. Returns what the installer
// should know.
QStringList provideStandInAccounts(const QString &directory, const Settings &settings);

} // namespace jaje
