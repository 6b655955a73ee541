#pragma once

#include "platform/table/table.h"
#include "platform/values/failure.h"

namespace jaje {

// A database of another program, reached through a data source that the workstation has registered.
struct DataSource {
    QString name;
    QString user; // none where the data source needs no login
    QString password;
};

// The rows of one statement, its columns as the data source gives them: figures exact, date-times as dates,
// texts without trailing blanks. A connection or statement that fails is an SqlFailure; the password is
// never in it.
Table readDataSource(const DataSource &source, const QString &statement, const std::vector<Value> &bound,
                     Place place = Place::here());

// Registers a system data source of that name over a database file, for a driver that takes one.
void registerFileDataSource(const QString &name, const QString &driver, const QString &file);

} // namespace jaje
