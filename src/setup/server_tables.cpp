/*
 * Brings a database up to the tables that a schema describes, adding what is missing and dropping
 * nothing. openOrCreate supplies the connection, provideTables the tables and columns, and
 * provideIndexes the keys and indexes, which need those columns to exist already.
 * provideSisterDatabase does the first two steps for a second database reached over the shipping
 * connection. What already exists is recognised by its name, so these calls can be repeated.
 */
#include "setup/server_tables.h"

#include "platform/files/files.h"
#include "setup/schema.h"

#include <QFile>

namespace jaje {
namespace {

// To SQLite an empty file is an empty database.
void provideEmbedded(const QString &file)
{
    // Without this check an existing database would be overwritten with nothing.
    if (!QFile::exists(file))
        saveFile(file, {});
}

// Groups the rows by the key's own expressions and describes each group of more than one, as in "
// ID=7, YEAR=2020". An empty list means that the unique index can be made.
QStringList repeatedKeys(Connection &server, const QString &table, const IndexDefinition &key)
{
    std::vector<Sql> expressions;
    std::vector<Field> fields;
    for (const ColumnDefinition &column : key.columns) {
        expressions.emplace_back([column](const Dialect &dialect) { return dialect.keyExpression(column); });
        fields.push_back({column.name, column.kind});
    }
    const Sql list = Sql::joined(expressions, ", ");
    const Table repeated = server.read(
        "SELECT " + list + " FROM " + Sql(table) + " GROUP BY " + list + " HAVING COUNT(*) > 1", fields);

    QStringList described;
    for (const TableRow row : repeated) {
        QStringList values;
        for (const auto &[name, value] : row.record())
            values << name + u'=' + value.text();
        described << "  " + values.join(", ");
    }
    // Sorted, so that the notice does not depend on the order in which the server returns the
    // groups.
    described.sort();
    return described;
}

// Where the engine compares the blanks that pad a CHAR, an older table's padded "kim01     " would be
// another ID than "kim01": to every key, lookup and change. The blanks go, as they mean nothing.
void removePadding(Connection &server, const TableName &table, const std::vector<ColumnDefinition> &present)
{
    // Works on the columns found in the database, not on those of the schema, since a column still
    // to be added cannot be trimmed.
    std::vector<Sql> trimmed;
    std::vector<Sql> padded;
    for (const ColumnDefinition &column : present) {
        if (column.kind != Kind::Text)
            continue;
        const Sql name = quotedName(column.name);
        trimmed.push_back(name + " = RTRIM(" + name + ")");
        // Limits the update to rows with a trailing blank in at least one column, so a second run
        // finds nothing to rewrite.
        padded.push_back(name + " LIKE '% '");
    }
    if (!trimmed.empty())
        server.execute("UPDATE " + foreignTable(table.foreignDatabase, table.table) + " SET " +
                       Sql::joined(trimmed, ", ") + " WHERE " + Sql::joined(padded, " OR "));
}

} // namespace

std::unique_ptr<Connection> openOrCreate(const Address &address)
{
    if (address.engine == Engine::Sqlite)
        provideEmbedded(address.database);
    try {
        return std::make_unique<Connection>(address);
    } catch (const SqlFailure &) {
        // The SQLite file was provided above, so creating a database cannot cure this failure.
        if (address.engine == Engine::Sqlite)
            throw;
    }
    // A wrong login or an unreachable server fails again here, with the same reason.
    Address server = address;
    // The wanted database may not exist yet, so the statement that creates it is sent from one
    // that the engine itself brings along.
    server.database = address.engine == Engine::PostgreSql ? "postgres" : "master";
    Connection(server).execute("CREATE DATABASE " + quotedName(address.database));
    return std::make_unique<Connection>(address);
}

Sql sisterSchema(const QString &name)
{
    return "CREATE SCHEMA IF NOT EXISTS " + quotedName(name);
}

void provideSisterDatabase(Connection &shipping, const QString &directory, const QString &name,
                           const QString &schema)
{
    if (shipping.engine() == Engine::Sqlite) {
        provideEmbedded(embeddedDatabase(directory, name));
        shipping.attach(embeddedDatabase(directory, name), name);
    } else {
        shipping.executeNative(sisterSchema(name));
    }
    std::vector<TableDefinition> tables = readSchema(schema);
    // The tables are looked up and made under the sister's name; without it they would be taken
    // for tables of the shipping database itself.
    for (TableDefinition &table : tables)
        table.name.foreignDatabase = name;
    provideTables(shipping, tables);
}

void provideTables(Connection &server, const std::vector<TableDefinition> &tables)
{
    for (const TableDefinition &table : tables) {
        const std::vector<ColumnDefinition> present = server.describe(table.name);
        // No columns means no such table. It is created complete, so there is nothing left to add.
        if (present.empty()) {
            server.execute(Sql([&](const Dialect &dialect) { return dialect.createTable(table); }));
            continue;
        }
        // An outside table is created when missing, but once it exists it is neither trimmed nor
        // extended.
        if (table.isOutside)
            continue;
        if (server.dialect().countsTrailingBlanks())
            removePadding(server, table.name, present);
        // Columns are compared by name alone; one that exists with another kind or width stays as
        // it is.
        for (const ColumnDefinition &column : table.columns) {
            if (!findColumn(present, column.name))
                server.execute(
                    Sql([&](const Dialect &dialect) { return dialect.addColumn(table.name, column); }));
        }
    }
}

QStringList provideIndexes(Connection &server, const std::vector<TableDefinition> &tables)
{
    QStringList notices;
    for (const TableDefinition &table : tables) {
        const QString &name = table.name.table;
        if (table.indexes.empty())
            continue;
        const Table present = server.read(Sql(&Dialect::describeIndexes, {name}), {{"name"}});
        for (const IndexDefinition &index : table.indexes) {
            // An index of the same name counts as present, whatever columns it covers.
            if (present.find(col("name") == index.name))
                continue;
            // Creating a unique index over repeated keys would fail, so they are looked for first.
            // Such a table goes without its key and is reported, and the work continues with the
            // next index.
            const QStringList repeated = index.isUnique ? repeatedKeys(server, name, index) : QStringList();
            if (repeated.isEmpty())
                server.execute(Sql([&](const Dialect &dialect) { return dialect.createIndex(name, index); }));
            else
                notices << name + " has no key, because these rows occur more than once:\n" +
                               repeated.join(u'\n');
        }
    }
    return notices;
}

} // namespace jaje
