#include "workstation/books.h"

#include "platform/files/files.h"

namespace jaje {

Books::Books(QString directory) : p_dir(std::move(directory)) {}

QString Books::path(const QString &relativePath) const
{
    return locate(p_dir, relativePath);
}

void Books::open(Database database, std::unique_ptr<Connection> connection)
{
    connection->onCommitted([this](const QString &table) { announce(table); });
    if (m_refusal)
        connection->refuseWrites(*m_refusal);
    m_connections[size_t(database)] = std::move(connection);
}

void Books::openWhenUsed(Database database, std::function<std::unique_ptr<Connection>()> opening)
{
    m_openings[size_t(database)] = std::move(opening);
}

Connection &Books::connection(Database database)
{
    if (auto &opening = m_openings[size_t(database)]; opening && !m_connections[size_t(database)])
        open(database, std::exchange(opening, {})());
    if (const auto &open = m_connections[size_t(database)])
        return *open;
    throw Failure(Fault::Database, "서버에 연결되어 있지 않습니다.", "연결");
}

void Books::close()
{
    for (auto &connection : m_connections)
        connection.reset();
    m_openings = {};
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
