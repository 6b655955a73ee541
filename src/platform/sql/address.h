#pragma once

#include "platform/sql/dialect.h"

namespace jaje {

// Where a database is: a file for SQLite, a name on a server for the others.
struct Address {
    Engine engine = Engine::Sqlite;
    QString database;
    QString driver; // as the ODBC manager knows it
    QString host;
    int port = 0;
    QString user;
    QString password;
};

// Holds the password: never show or store it.
QString connectionString(const Address &address);

// Registers a system data source of the database's name for other programs; a refusal changes nothing.
void registerDataSource(const Address &address);

} // namespace jaje
