#include "platform/sql/connection.h"

#include "platform/sql/statement_record.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

#include <atomic>
#include <mutex>

namespace jaje {
namespace {

int nextHandle()
{
    static std::atomic<int> handles = 0;
    return ++handles;
}

void requireFile(const QString &file, Place place)
{
    if (!QFileInfo(file).isFile())
        throw Failure(Fault::MissingFile, "데이타베이스 파일이 없습니다: " + file, "연결 " + file, place);
}

// SQLite counts every allocation under one lock of the whole process unless told otherwise before its first
// connection, and readers on threads of their own then wait on each other for it. Where something opened a
// connection before, it goes on counting.
void uncountedSqliteMemory()
{
    static std::once_flag once;
    std::call_once(once, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
}

} // namespace

FaultCountdown &statementFaults()
{
    thread_local FaultCountdown countdown;
    return countdown;
}

Connection::Connection(const Address &address, Place place) : m_engine(address.engine), m_handle(nextHandle())
{
    try {
        open(address, place);
    } catch (...) {
        close();
        throw;
    }
}

Connection::~Connection()
{
    close();
}

void Connection::open(const Address &address, Place place)
{
    const bool embedded = m_engine == Engine::Sqlite;
    if (embedded)
        uncountedSqliteMemory();
    m_database = QSqlDatabase::addDatabase(embedded ? "QSQLITE" : "QODBC", QString::number(m_handle));
    m_database.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (embedded) {
        requireFile(address.database, place);
        m_database.setDatabaseName(address.database);
    } else {
        m_database.setDatabaseName(connectionString(address));
        m_database.setConnectOptions("SQL_ATTR_LOGIN_TIMEOUT=10;SQL_ATTR_ODBC_VERSION=SQL_OV_ODBC3");
    }
    if (!m_database.open())
        throw SqlFailure(withoutSecret(m_database.lastError(), address.password), "연결 " + address.database,
                         m_handle, place);
    send(Sql(&Dialect::sessionSettings), place);
    if (embedded) // SQLite opens any file; only a read shows whether it is a database
        sendNative("SELECT COUNT(*) FROM sqlite_master", place);
}

void Connection::close()
{
    m_database = {};
    QSqlDatabase::removeDatabase(QString::number(m_handle));
}

void Connection::attach(const QString &file, const QString &name, Place place)
{
    requireFile(file, place);
    sendNative(Sql("ATTACH DATABASE ? AS ", {file}) + quotedName(name), place);
}

QSqlQuery Connection::send(const Sql &statement, Place place)
{
    recordForSqlServer(statement);
    return sendNative(statement, place);
}

QSqlQuery Connection::sendNative(const Sql &statement, Place place)
{
    const QString text = statement.text(dialect());
    QSqlQuery query(m_database);
    query.setForwardOnly(true);
    if (text.isEmpty() && !statement.isEmpty()) // the dialect says that this engine needs none
        return query;
    if (!statementFaults().pass())
        throw refusedOnPurpose(text, m_handle, place);
    if (m_watcher)
        m_watcher(statement);

    // SQL Server forgets a SET made inside a prepared statement, so what binds nothing goes directly.
    bool done = false;
    if (statement.values().empty()) {
        done = query.exec(text);
    } else if (query.prepare(text)) {
        for (const Value &value : statement.values())
            query.addBindValue(dialect().bound(value));
        done = query.exec();
    }
    if (!done)
        throw SqlFailure(query.lastError(), text, m_handle, place);
    return query;
}

} // namespace jaje
