#pragma once

#include "platform/sql/sql_failure.h"
#include "platform/table/table.h"

namespace jaje {

// A database of another program, reached through a data source that the workstation has registered.
struct DataSource {
    QString name;
    QString user; // none where the data source needs no login
    QString password;
};

// The data source gave no connection: not there, refused the login, or did not answer.
class UnreachableSource : public SqlFailure
{
public:
    using SqlFailure::SqlFailure;
};

// The rows of one statement, its columns as the data source gives them: figures exact, date-times as dates,
// texts without trailing blanks. A connection that fails is an UnreachableSource, a statement that fails
// an SqlFailure; the password is never in either.
Table readDataSource(const DataSource &source, const QString &statement, const std::vector<Value> &bound,
                     Place place = Place::here());

// Whether the workstation knows a data source of that name.
bool isDataSourceRegistered(const QString &name);

// Registers a system data source of that name over a database file, for a driver that takes one.
void registerFileDataSource(const QString &name, const QString &driver, const QString &file);

} // namespace jaje
