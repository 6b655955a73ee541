#pragma once

#include "platform/sql/connection.h"
#include "workstation/settings.h"

#include <memory>

namespace jaje {

// Connects, first making the database if there is none.
std::unique_ptr<Connection> openOrCreate(const Address &address);
// Makes the sister firm's database reachable over the shipping connection, and its tables if they are
// missing.
// On PostgreSQL, where the sister firm's tables are kept. SQLite attaches a file instead, and on SQL Server
// it is a database of its own, which is the firm's to make.
Sql sisterSchema(const QString &name);
void provideSisterDatabase(Connection &shipping, const QString &directory, const QString &name,
                           const QString &schema);

// Adds the tables and columns that are missing.
void provideTables(Connection &server, const std::vector<TableDefinition> &tables);
// Adds the keys and indexes that are missing. Where rows stand in a key's way, returns a notice naming them.
QStringList provideIndexes(Connection &server, const std::vector<TableDefinition> &tables);

} // namespace jaje
