#pragma once

#include "platform/sql/sql.h"

#include <QFile>
#include <QMutex>
#include <QSet>

namespace jaje {

// The statements that SQL Server would be sent, for checking where no SQL Server can be had. Each distinct
// statement is appended once, as a line of JSON: {"sql": its SQL Server wording, "values": as they are
// bound}. Statements whose SQL Server wording is empty are not for that engine and are left out.
class StatementRecord
{
public:
    explicit StatementRecord(const QString &file);
    void add(const Sql &statement);

private:
    QMutex m_mutex;
    QFile m_file;
    QSet<QString> m_recorded;
};

// Records the statement in the file named by JAJE_SQLSERVER_RECORD. Without it this costs one comparison.
void recordForSqlServer(const Sql &statement);

} // namespace jaje
