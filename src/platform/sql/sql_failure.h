#pragma once

#include "platform/values/failure.h"

#include <QStringList>

class QSqlError;

namespace jaje {

// The database refused a statement or a connection.
class SqlFailure : public Failure
{
public:
    SqlFailure(const QSqlError &error, const QString &statement, int handle, Place place);

    // The driver's report in seven items: our number and message, the driver's message, the SQL state,
    // the server's number, the connection handle, and the statement.
    QStringList errorRecord() const;

private:
    QString m_driverMessage;
    QString m_serverCode;
    int m_handle;
};

// The error with the secret put out of sight: drivers have been known to quote the connection string in
// their messages.
QSqlError withoutSecret(const QSqlError &error, const QString &secret);

// What a statement that statementFaults() fails throws.
SqlFailure refusedOnPurpose(const QString &statement, int handle, Place place);

} // namespace jaje
