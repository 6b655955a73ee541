#include "platform/sql/statement_record.h"

#include "platform/sql/dialect.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace jaje {

StatementRecord::StatementRecord(const QString &file) : m_file(file)
{
    // Unbuffered, so that each line is one write: the tests of a suite append to the same file at once.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        qFatal("Cannot record the statements in %s: %s", qPrintable(file), qPrintable(m_file.errorString()));
}

void StatementRecord::add(const Sql &statement)
{
    const Dialect &dialect = sqlServerDialect();
    const QString text = statement.text(dialect);
    const QMutexLocker lock(&m_mutex);
    if (text.isEmpty() || m_recorded.contains(text))
        return;
    m_recorded.insert(text);

    QJsonArray values;
    for (const Value &value : statement.values()) {
        const QVariant bound = dialect.bound(value);
        values.append(bound.isNull() ? QJsonValue() : QJsonValue(bound.toString()));
    }
    const QJsonObject line{{"sql", text}, {"values", values}};
    m_file.write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
}

void recordForSqlServer(const Sql &statement)
{
    // One for the process, like the variable that names it.
    static const QString file = qEnvironmentVariable("JAJE_SQLSERVER_RECORD");
    if (file.isEmpty())
        return;
    static StatementRecord record(file);
    record.add(statement);
}

} // namespace jaje
