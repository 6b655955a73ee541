/*
 * Holds one connection for each database, either handed over ready or made by a stored function at
 * first use. Both ways pass through keep(), which hooks up the notice of committed writes and any
 * refusal in force. The readers beside are dropped when the way to a database changes, and made
 * again on demand.
 */
#include "workstation/books.h"

#include "platform/files/files.h"
#include "workstation/readers_beside.h"

namespace jaje {

Books::Books(QString directory) : p_dir(std::move(directory)) {}

Books::~Books() = default;

QString Books::path(const QString &relativePath) const
{
    return locate(p_dir, relativePath);
}

void Books::open(Database database, std::unique_ptr<Connection> connection)
{
    m_readers.reset(); // they read the database as it was reached before
    keep(database, std::move(connection));
}

void Books::keep(Database database, std::unique_ptr<Connection> connection)
{
    connection->onCommitted([this](const QString &table) { announce(table); });
    // A refusal declared earlier binds connections that are opened later too.
    if (m_refusal)
        connection->refuseWrites(*m_refusal);
    m_connections[size_t(database)] = std::move(connection);
}

void Books::openWhenUsed(Database database, std::function<std::unique_ptr<Connection>()> opening)
{
    m_readers.reset();
    m_openings[size_t(database)] = std::move(opening);
}

Connection &Books::connection(Database database)
{
    // The stored function is taken out before it is called, so it runs once at most. If it throws,
    // later calls end in the failure below.
    if (auto &opening = m_openings[size_t(database)]; opening && !m_connections[size_t(database)])
        keep(database, std::exchange(opening, {})()); // as its readers reach it already
    if (const auto &open = m_connections[size_t(database)])
        return *open;
    throw Failure(Fault::Database, "서버에 연결되어 있지 않습니다.", "연결");
}

void Books::close()
{
    m_readers.reset();
    for (auto &connection : m_connections)
        connection.reset();
    m_openings = {};
}

ReadersBeside *Books::readersBeside()
{
    // Without an opener nothing is kept, and the result is null.
    if (!m_readers)
        if (auto opener = booksOpener())
            m_readers = std::make_unique<ReadersBeside>(std::move(opener));
    return m_readers.get();
}

void Books::refuseWrites(const Refusal &refusal)
{
    m_refusal = refusal;
    for (auto &connection : m_connections) {
        if (connection)
            connection->refuseWrites(refusal);
    }
}

} // namespace jaje
