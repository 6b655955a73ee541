/*
 * Reads the rows of another program's database through ODBC and enters new data sources in the
 * ODBC configuration. For a reading, readDataSource opens a Link, runs the prepared statement on
 * it and copies the result into a Table; kindOf settles the kind of a column once, and valueOf
 * then converts its cells by that kind. The query ends before the Link does, because Qt wants a
 * connection unused when it is removed. Looking up and registering a data source go through the
 * ODBC installer functions instead and open no connection.
 */
#include "platform/sql/data_source.h"

#include "platform/sql/connection.h"

#include <QFile>
#include <QLockFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

#include <odbcinst.h>

namespace jaje {
namespace {

Kind kindOf(QMetaType type)
{
    // A type that is not listed, such as a Bool or a QTime, is read as text.
    switch (type.id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return Kind::Number;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return Kind::Date;
    default:
        return Kind::Text;
    }
}

Value valueOf(const QVariant &value, Kind kind)
{
    // A NULL becomes an empty Value whatever the column's kind.
    if (value.isNull())
        return {};
    switch (kind) {
    case Kind::Number:
        // The figure goes through its text, so that no double rounds it on the way. Text that is
        // no figure gives an empty Value, not an error.
        if (const std::optional<Decimal> figure = Decimal::parse(value.toString().trimmed()))
            return *figure;
        return {};
    case Kind::Date:
        // A date-time loses its time of day here: 2024-03-05 14:30 becomes 2024-03-05.
        return value.toDate();
    default:
        // Blanks in front and inside stay: " A B  " becomes " A B".
        return value.toString().remove(QRegularExpression(" +$"));
    }
}

// Each reading has a connection of its own, gone when it ends.
class Link
{
public:
    explicit Link(const DataSource &source, Place place)
        : m_name("data source " + QUuid::createUuid().toString())
    {
        // Qt keeps connections in a list by name, and adding a name again replaces the connection
        // that had it. The random name keeps readings apart.
        QSqlDatabase database = QSqlDatabase::addDatabase("QODBC", m_name);
        // Makes the driver hand over figures as strings, which valueOf parses exactly.
        database.setNumericalPrecisionPolicy(QSql::HighPrecision);
        // A name without "=" or ";" is connected to as a data source, with the user and password apart.
        if (source.name.isEmpty() || source.name.contains(QRegularExpression("[=;]")))
            throw Refusal("데이타 원본의 이름이 올바르지 않습니다: " + source.name, "확인");
        database.setDatabaseName(source.name);
        database.setUserName(source.user);
        database.setPassword(source.password);
        // Connect options count only when they are set before open(). The login timeout is in
        // seconds.
        database.setConnectOptions("SQL_ATTR_LOGIN_TIMEOUT=10;SQL_ATTR_ODBC_VERSION=SQL_OV_ODBC3");
        if (!database.open())
            throw UnreachableSource(withoutSecret(database.lastError(), source.password),
                                    "연결 " + source.name, 0, place);
    }
    ~Link() { QSqlDatabase::removeDatabase(m_name); }
    Link(const Link &) = delete;
    Link &operator=(const Link &) = delete;

    // The false keeps Qt from opening the connection again by itself; the constructor has done
    // that.
    QSqlDatabase database() const { return QSqlDatabase::database(m_name, false); }

private:
    QString m_name;
};

} // namespace

Table readDataSource(const DataSource &source, const QString &statement, const std::vector<Value> &bound,
                     Place place)
{
    const Link link(source, place);
    Table rows;
    {
        QSqlQuery query(link.database());
        // Must stand before the statement runs. The rows are read once from first to last, so the
        // driver need not keep those already passed.
        query.setForwardOnly(true);
        if (!statementFaults().pass())
            throw refusedOnPurpose(statement, 0, place);
        bool done = query.prepare(statement);
        // Values are bound by position, the first to the first question mark. Figures travel as
        // text, and the database converts them.
        for (const Value &value : bound)
            query.addBindValue(value.kind() == Kind::Date ? QVariant(value.date()) : QVariant(value.text()));
        // After a failed prepare nothing is executed, so lastError() still tells why the prepare
        // failed.
        done = done && query.exec();
        if (!done)
            throw SqlFailure(withoutSecret(query.lastError(), source.password), statement, 0, place);
        // The record describes the columns even when no row comes, so an empty result still has
        // its fields.
        const QSqlRecord record = query.record();
        std::vector<Field> fields;
        for (int column = 0; column < record.count(); ++column)
            fields.push_back(
                {record.fieldName(column).section(QChar::Null, 0, 0), // some drivers pass the end
                 kindOf(record.field(column).metaType())});
        rows = Table(fields);
        while (query.next()) {
            std::vector<Value> values;
            for (int column = 0; column < record.count(); ++column)
                values.push_back(valueOf(query.value(column), fields[size_t(column)].kind));
            rows.appendValues(values);
        }
        // next() returns false at the end and on a failure alike. Without this test a reading that
        // broke off would pass for a shorter table.
        if (query.lastError().isValid())
            throw SqlFailure(withoutSecret(query.lastError(), source.password), statement, 0, place);
    }
    return rows;
}

bool isDataSourceRegistered(const QString &name)
{
    // A missing section or entry gives the empty default, which leaves the first character 0. A
    // longer driver name may be cut, as just that character counts.
    char driver[256] = {};
    SQLGetPrivateProfileString(name.toLocal8Bit().constData(), "Driver", "", driver, sizeof driver,
                               "ODBC.INI");
    return driver[0] != 0;
}

void registerFileDataSource(const QString &name, const QString &driver, const QString &file)
{
    // Written directly: not every driver's setup library takes a request to add one. The file is rewritten
    // whole, so registrations beside this one wait.
    const QString sources = qEnvironmentVariable("ODBCSYSINI", "/etc") + "/odbc.ini";
    // The lock file lies beside the file it guards, so other processes find the same one. It is
    // released when the function returns, after the last write.
    QLockFile lock(sources + ".lock");
    lock.lock();
    QFile(sources).open(QIODevice::Append); // the manager adds to the file, but makes none
    const QByteArray dataSource = name.toLocal8Bit();
    // Sends the writes below to the system's file and not the user's, so it must come before them.
    SQLSetConfigMode(ODBC_SYSTEM_DSN);
    // Makes the section with its Driver entry, the one isDataSourceRegistered looks for.
    SQLWriteDSNToIni(dataSource.constData(), driver.toLocal8Bit().constData());
    SQLWritePrivateProfileString(dataSource.constData(), "Database", file.toLocal8Bit().constData(),
                                 "ODBC.INI");
    // The mode outlasts this function. Put back to both, later lookups find the user's data
    // sources as well as the system's.
    SQLSetConfigMode(ODBC_BOTH_DSN);
}

} // namespace jaje
