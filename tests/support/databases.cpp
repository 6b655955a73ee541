/*
 * Gives a test its own PostgreSQL databases: the constructor writes and loads settings that name
 * them, and the destructor drops them.
 */
#include "support/databases.h"

#include "platform/files/files.h"
#include "platform/sql/connection.h"

#include <QUuid>

namespace jaje {

ThrowAwayDatabases::ThrowAwayDatabases(Engine engine, const QString &directory)
{
    if (engine == Engine::Sqlite)
        return;
    const QString port = qEnvironmentVariable("JAJE_TEST_POSTGRES_PORT");
    if (port.isEmpty())
        throw std::runtime_error("no test server: run this through ./test or tools/with-postgres");
    // %2 is one fresh id in all three names, so that runs side by side do not meet.
    const QString settings = "[database]\nengine=postgresql\nhost=127.0.0.1\nport=%1\n"
                             "sales=영업_%2\nshipping=출하_%2\nmaterials=자재_%2\n";
    saveFile(locate(directory, Settings::fileName),
             settings.arg(port, QUuid::createUuid().toString(QUuid::Id128)).toUtf8());
    m_settings = Settings::load(directory);
}

ThrowAwayDatabases::~ThrowAwayDatabases()
{
    if (m_settings.engine == Engine::Sqlite)
        return;
    Address address = m_settings.addressOf(Database::Materials, {}, m_settings.sqlPassword().value_or(""));
    // PostgreSQL refuses to drop the database one is connected to, so this connects to another.
    address.database = "postgres";
    Connection server(address);
    // IF EXISTS allows for databases that were not made, and FORCE ends connections still open.
    for (const Database database : allDatabases)
        server.executeNative("DROP DATABASE IF EXISTS " +
                             quotedName(m_settings.addressOf(database, {}, {}).database) + " WITH (FORCE)");
}

} // namespace jaje
