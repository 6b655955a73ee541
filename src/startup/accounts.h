#pragma once

#include "workstation/books.h"

namespace jaje {

struct Account {
    QString id;
    QString name;
    QString level;
    QString password;
};

// In the order of their IDs, and without passwords.
Table readAccounts(Books &books);
// Refuses an ID with which one of the listed accounts begins.
void registerAccount(Books &books, const Table &listed, const Account &account);
// An empty password keeps the old one. An account that does not exist is created.
void replaceAccount(Books &books, const Account &account);
void deleteAccount(Books &books, const QString &id);

} // namespace jaje
