#include "platform/sql/transaction.h"

#include <QSqlError>
#include <QSqlQuery>

namespace jaje {

Transaction::Transaction(Connection &connection, Place place) : m_connection(connection)
{
    connection.checkWritable();
    QSqlDatabase &database = connection.m_database;
    if (!statementFaults().pass())
        throw refusedOnPurpose("BEGIN TRANSACTION", connection.m_handle, place);
    // Qt's own BEGIN would take SQLite's lock only at the first write, too late for what was read before.
    QSqlError error;
    if (connection.engine() == Engine::Sqlite)
        error = QSqlQuery("BEGIN IMMEDIATE", database).lastError();
    else if (!database.transaction())
        error = database.lastError();
    if (error.isValid())
        throw SqlFailure(error, "BEGIN TRANSACTION", connection.m_handle, place);
    connection.m_isInTransaction = true;
    connection.m_changedInTransaction.clear();
}

Transaction::~Transaction()
{
    m_connection.m_isInTransaction = false;
    if (!m_isCommitted) {
        m_connection.m_changedInTransaction.clear();
        m_connection.m_database.rollback();
    }
}

void Transaction::lock(const QString &table, Place place)
{
    m_connection.send(Sql([table](const Dialect &dialect) { return dialect.lockTable(table); }), place);
}

void Transaction::keepUnlessFails(const std::function<void()> &step, Place place)
{
    const QString name = "step" + QString::number(++m_savepoints);
    m_connection.send(Sql([name](const Dialect &dialect) { return dialect.savepoint(name); }), place);
    try {
        step();
        // Each point left open makes every later write of SQLite test it, and PostgreSQL keeps a
        // subtransaction for it: a run of many steps slowed with each one.
        m_connection.send(Sql([name](const Dialect &dialect) { return dialect.release(name); }), place);
    } catch (...) {
        m_connection.send(Sql([name](const Dialect &dialect) { return dialect.rollbackTo(name); }), place);
        throw;
    }
}

void Transaction::commit(Place place)
{
    if (m_connection.m_watcher)
        m_connection.m_watcher("COMMIT");
    if (!statementFaults().pass())
        throw refusedOnPurpose("COMMIT", m_connection.m_handle, place);
    if (!m_connection.m_database.commit())
        throw SqlFailure(m_connection.m_database.lastError(), "COMMIT", m_connection.m_handle, place);
    m_isCommitted = true;
    m_connection.m_isInTransaction = false;
    for (const QString &table : std::exchange(m_connection.m_changedInTransaction, {}))
        m_connection.changed(table);
}

} // namespace jaje
