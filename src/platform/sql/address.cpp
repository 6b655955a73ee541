/*
 * Builds the ODBC connection string for a server database and registers a system data source for
 * it. Both take the server's name from endpoint(), so they agree on where the port goes.
 */
#include "platform/sql/address.h"

#include <QRegularExpression>

#include <odbcinst.h>

namespace jaje {
namespace {

// A closing brace inside the value is doubled so that it does not end the value early: a}b becomes
// {a}}b}.
QString braced(QString value)
{
    return u'{' + value.replace("}", "}}") + u'}';
}

// Braces are added only where the value would otherwise be cut or trimmed: a password p;w gives
// Pwd={p;w}; while pw gives Pwd=pw;.
QString pair(const QString &key, const QString &value)
{
    static const QRegularExpression special(R"([;{}=]|^\s|\s$)");
    return key + u'=' + (value.contains(special) ? braced(value) : value) + u';';
}

// SQL Server takes the port after a comma, as in db,1433; for PostgreSQL it is a key of its own.
QString endpoint(const Address &address)
{
    return address.engine == Engine::SqlServer ? address.host + u',' + QString::number(address.port)
                                               : address.host;
}

} // namespace

QString connectionString(const Address &address)
{
    QString text = "Driver=" + braced(address.driver) + u';' + pair("Server", endpoint(address)) +
                   pair("Database", address.database) + pair("Uid", address.user) +
                   pair("Pwd", address.password);
    // Left alone, the PostgreSQL driver wraps each statement in a savepoint and rewrites line ends.
    if (address.engine == Engine::PostgreSql)
        text += pair("Port", QString::number(address.port)) + "Protocol=7.4-0;LFConversion=0;";
    else if (address.driver.contains("FreeTDS", Qt::CaseInsensitive))
        text += "ClientCharset=UTF-8;";
    return text;
}

void registerDataSource(const Address &address)
{
    // The attributes are separated by NUL characters, and the empty last one leaves a NUL after
    // the final entry. User and password are not among them.
    const QStringList attributes{"DSN=" + address.database, "Server=" + endpoint(address),
                                 "Database=" + address.database, "Trusted_Connection=No", QString()};
    // The string's own terminator is the second NUL that ends the list.
    SQLConfigDataSource(nullptr, ODBC_ADD_SYS_DSN, address.driver.toLocal8Bit().constData(),
                        attributes.join(QChar::Null).toLocal8Bit().constData());
}

} // namespace jaje
