#pragma once

#include "platform/sql/address.h"
#include "platform/sql/select.h"
#include "platform/sql/sql_failure.h"
#include "platform/values/fault_countdown.h"

#include <QHash>
#include <QSqlDatabase>

class QSqlQuery;

namespace jaje {

// An open database. Whatever it refuses is thrown as an SqlFailure that names the caller's place.
// Texts come back without trailing blanks and date-times as dates.
class Connection
{
public:
    // A missing SQLite file is a failure, never a new database.
    explicit Connection(const Address &address, Place place = Place::here());
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    Engine engine() const { return m_engine; }
    const Dialect &dialect() const { return Dialect::of(m_engine); }
    // SQLite: lets foreignTable() reach another file under this name.
    void attach(const QString &file, const QString &name, Place place = Place::here());

    Table read(const Select &select, Place place = Place::here());
    // For what Select cannot say; the fields name the statement's columns in order.
    Table read(const Sql &statement, const std::vector<Field> &fields, Place place = Place::here());

    // These return the number of rows changed. A value that its column cannot hold is a Refusal.
    int execute(const Sql &statement, Place place = Place::here());
    // For a statement in this engine's own words, sent only after asking engine(): unlike the others, it is
    // not recorded for SQL Server.
    int executeNative(const Sql &statement, Place place = Place::here());
    int insert(const QString &table, const Record &row, Place place = Place::here());
    // An empty condition is refused, not taken for "all rows".
    int update(const QString &table, const Record &values, const Sql &condition, Place place = Place::here());
    int remove(const QString &table, const Sql &condition, Place place = Place::here());
    // Many rows, each value checked as insert() checks it, in the fewest statements that the engine binds
    // quickly.
    void insertAll(const QString &table, const Table &rows, Place place = Place::here());
    // Many rows to a statement, unchecked: for loading data that is known to fit.
    void load(const TableName &table, const Table &rows, Place place = Place::here());

    // The columns as the server declares them; none for a missing table.
    std::vector<ColumnDefinition> describe(const TableName &table, Place place = Place::here());
    // Whether the table declares each of the columns as an exact figure, a decimal or an integer.
    Declared declared(const QString &table, const QStringList &columns, Place place = Place::here());

    // From now on every write throws this.
    void refuseWrites(Refusal refusal) { m_refusal = std::move(refusal); }
    // Called before each statement is sent, the commit included; it may throw in the server's stead.
    void watch(std::function<void(const Sql &)> watcher) { m_watcher = std::move(watcher); }
    // Told each table that a write changed once the change is committed: at once outside a transaction, at
    // the commit inside one, never for what was taken back.
    void onCommitted(std::function<void(const QString &table)> listener)
    {
        m_onCommitted = std::move(listener);
    }
    // Counts the table as changed by a statement that names it only in its text (execute, executeNative).
    void changed(const QString &table);

private:
    friend class Transaction;

    void open(const Address &address, Place place);
    void close();
    void checkWritable() const;
    QSqlQuery send(const Sql &statement, Place place);
    QSqlQuery sendNative(const Sql &statement, Place place);
    Table fetch(QSqlQuery &query, const std::vector<Field> &fields, const std::vector<int> &scales,
                Place place);
    const std::vector<ColumnDefinition> &columnsOf(const QString &table, Place place);
    std::vector<std::pair<Sql, Value>> assignments(const QString &table, const Record &row, Place place);

    Engine m_engine;
    int m_handle;
    QSqlDatabase m_database;
    QHash<QString, std::vector<ColumnDefinition>> m_columns;
    std::optional<Refusal> m_refusal;
    std::function<void(const Sql &)> m_watcher;
    std::function<void(const QString &)> m_onCommitted;
    bool m_isInTransaction = false;
    QStringList m_changedInTransaction;
};

// The statements that this thread sends on any connection, BEGIN and COMMIT included. The one set to fail
// is refused as the server refuses a statement.
FaultCountdown &statementFaults();

} // namespace jaje
