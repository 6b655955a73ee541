#pragma once

#include "workstation/workstation.h"

namespace jaje {

struct Account {
    QString id;
    QString name;
    QString level;
    QString password;
};

// In the order of their IDs, and without passwords.
Table readAccounts(Workstation &ws);
// Refuses an ID with which one of the listed accounts begins.
void registerAccount(Workstation &ws, const Table &listed, const Account &account);
// An empty password keeps the old one. An account that does not exist is created.
void replaceAccount(Workstation &ws, const Account &account);
void deleteAccount(Workstation &ws, const QString &id);

} // namespace jaje
