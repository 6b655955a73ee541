/*
 * Turns a driver's error into a failure with one readable message, and keeps the driver's own
 * words and number for errorRecord(). The SQL state is not stored but searched for in the message
 * when the record is made.
 */
#include "platform/sql/sql_failure.h"

#include <QRegularExpression>
#include <QSqlError>

namespace jaje {
namespace {

constexpr char summary[] = "데이타베이스 작업에 실패했습니다.";

QString driverMessage(const QSqlError &error)
{
    // The database's text comes first, the driver's only where that is empty; line breaks become
    // single spaces.
    return (error.databaseText().isEmpty() ? error.driverText() : error.databaseText()).simplified();
}

// Qt passes the state on only where a driver writes it into its message; HY000 is "general error".
QString sqlState(const QString &message)
{
    // Five characters before a colon, which is itself left out: "42P01: ..." gives "42P01". The
    // first match counts.
    static const QRegularExpression state(R"(\b(?:\d[0-9A-Z]|HY|IM)[0-9A-Z]\d\d(?=:))");
    const QString found = state.match(message).captured();
    return found.isEmpty() ? "HY000" : found;
}

} // namespace

SqlFailure::SqlFailure(const QSqlError &error, const QString &statement, int handle, Place place)
    : Failure(Fault::Database, summary + (" " + driverMessage(error)), statement, place),
      m_driverMessage(driverMessage(error)), m_serverCode(error.nativeErrorCode()), m_handle(handle)
{
}

QStringList SqlFailure::errorRecord() const
{
    return {QString::number(number()), summary,    m_driverMessage, sqlState(m_driverMessage), m_serverCode,
            QString::number(m_handle), statement()};
}

SqlFailure refusedOnPurpose(const QString &statement, int handle, Place place)
{
    // This text holds no state, so its record shows HY000.
    return {QSqlError("statement failed on purpose", {}, QSqlError::StatementError), statement, handle,
            place};
}

QSqlError withoutSecret(const QSqlError &error, const QString &secret)
{
    // Replacing an empty string would put the stars between all characters.
    if (secret.isEmpty())
        return error;
    return QSqlError(error.driverText().replace(secret, "***"), error.databaseText().replace(secret, "***"),
                     error.type(), error.nativeErrorCode());
}

} // namespace jaje
