/*
 * Fetches the rows of an executed Qt query straight from its ODBC statement, without going through
 * QSqlQuery for each cell. OdbcRows::of first checks that the driver and the column types suit
 * this and otherwise returns nothing, which leaves the query untouched for another way of reading.
 * Each next() then moves one row on and reads its columns from left to right, with long texts
 * gathered part by part. The statement handle still belongs to the query, which must therefore
 * stay alive and not be stepped or run again meanwhile.
 */
#include "platform/sql/odbc_rows.h"

#include "platform/sql/sql_failure.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>
#include <QSqlResult>

#include <sql.h>
#include <sqlext.h>

namespace jaje {
namespace {

// Counts the terminator too, so one part brings at most 511 characters.
constexpr int bufferedCharacters = 512; // longer texts are read in parts

// What the driver says about the statement, as Qt words it: each distinct message once, and the last
// number.
QSqlError diagnosis(SQLHSTMT statement, const QString &what)
{
    QString message;
    QString code;
    // Diagnostic records are numbered from 1, and asking for one past the last ends the loop.
    for (SQLSMALLINT record = 1;; ++record) {
        SQLWCHAR state[6] = {};
        SQLINTEGER native = 0;
        SQLWCHAR text[SQL_MAX_MESSAGE_LENGTH] = {};
        SQLSMALLINT length = 0;
        if (!SQL_SUCCEEDED(SQLGetDiagRecW(SQL_HANDLE_STMT, statement, record, state, &native, text,
                                          SQL_MAX_MESSAGE_LENGTH, &length)))
            break;
        // The driver reports the full length even of a message it had to cut, so the length is
        // held to what the buffer contains without its terminator.
        const QString said = QString::fromUtf16(reinterpret_cast<const char16_t *>(text),
                                                std::min<int>(length, SQL_MAX_MESSAGE_LENGTH - 1));
        // The test is for a part of the text, so a message that is contained in what was gathered
        // before is left out too.
        if (!message.contains(said))
            message += (message.isEmpty() ? "" : " ") + said;
        code = QString::number(native);
    }
    return {"QODBC: " + what, message, QSqlError::StatementError, code};
}

} // namespace

std::optional<OdbcRows> OdbcRows::of(const QSqlQuery &query, size_t columnCount, int handle, Place place)
{
    const QVariant statement = query.result()->handle();
    const QSqlRecord record = query.record();
    // Qt's drivers return handles of different types, and one of type SQLHANDLE that is not null
    // marks an ODBC statement. The policy must be HighPrecision because figures are read as text
    // here, as Qt does under that policy.
    if (statement.metaType() != QMetaType::fromType<SQLHANDLE>() || !qvariant_cast<SQLHANDLE>(statement) ||
        size_t(record.count()) != columnCount || query.numericalPrecisionPolicy() != QSql::HighPrecision)
        return std::nullopt;
    std::vector<Read> columns;
    for (int column = 0; column < record.count(); ++column) {
        // Sorts the columns by the type Qt reports, once for all rows, so that next() need not ask
        // again.
        switch (record.field(column).metaType().id()) {
        case QMetaType::QString:
            columns.push_back(Read::Text);
            break;
        case QMetaType::Double: // Qt reads these as text, to the last digit
            columns.push_back(Read::Figure);
            break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
            columns.push_back(Read::Whole);
            break;
        case QMetaType::QDate:
            columns.push_back(Read::Date);
            break;
        case QMetaType::QDateTime:
            columns.push_back(Read::DateTime);
            break;
        // One column of another type, such as a QByteArray or a ULongLong, turns down the whole
        // query. A ULongLong could exceed the signed 64 bits that Whole reads.
        default:
            return std::nullopt;
        }
    }
    // The query's text is kept for the message of a failure.
    return OdbcRows(qvariant_cast<SQLHANDLE>(statement), std::move(columns), query.lastQuery(), handle,
                    place);
}

OdbcRows::OdbcRows(void *statement, std::vector<Read> columns, QString text, int handle, Place place)
    : m_statement(statement), m_columns(std::move(columns)), m_buffer(bufferedCharacters),
      m_text(std::move(text)), m_handle(handle), m_place(place)
{
}

bool OdbcRows::next(std::vector<QVariant> &values)
{
    // The first call fetches the first row. Had the query been stepped before, the rows it passed
    // would be missing here.
    const SQLRETURN fetched = SQLFetch(m_statement);
    if (fetched == SQL_NO_DATA)
        return false;
    if (!SQL_SUCCEEDED(fetched))
        fail("Unable to fetch next");
    values.resize(m_columns.size());
    // The order matters: many drivers let SQLGetData read columns only from left to right. ODBC
    // counts them from 1.
    for (size_t index = 0; index < m_columns.size(); ++index) {
        const auto column = SQLUSMALLINT(index + 1);
        SQLLEN length = 0;
        SQLRETURN done = SQL_SUCCESS;
        switch (m_columns[index]) {
        case Read::Text:
            values[index] = text(column);
            // text() has checked its own calls, so the test of done below is skipped.
            continue;
        case Read::Figure: {
            char figure[128] = {};
            done = SQLGetData(m_statement, column, SQL_C_CHAR, figure, sizeof figure, &length);
            // A NULL becomes an invalid variant. Otherwise the length is held to 127, the room
            // beside the terminator, since the driver may report more than it wrote.
            values[index] =
                length == SQL_NULL_DATA
                    ? QVariant()
                    : QString::fromLatin1(figure, qsizetype(std::min<SQLLEN>(length, sizeof figure - 1)));
            break;
        }
        case Read::Whole: {
            SQLBIGINT whole = 0;
            // The buffer is always a 64-bit integer, so the driver widens smaller types.
            done = SQLGetData(m_statement, column, SQL_C_SBIGINT, &whole, sizeof whole, &length);
            values[index] = length == SQL_NULL_DATA ? QVariant() : QVariant(qlonglong(whole));
            break;
        }
        case Read::Date: {
            SQL_DATE_STRUCT date{};
            done = SQLGetData(m_statement, column, SQL_C_TYPE_DATE, &date, sizeof date, &length);
            values[index] =
                length == SQL_NULL_DATA ? QVariant() : QVariant(QDate(date.year, date.month, date.day));
            break;
        }
        case Read::DateTime: {
            SQL_TIMESTAMP_STRUCT moment{};
            done = SQLGetData(m_statement, column, SQL_C_TYPE_TIMESTAMP, &moment, sizeof moment, &length);
            // ODBC gives the fraction in nanoseconds and QTime takes milliseconds: 123456789
            // becomes 123, and the rest is dropped.
            values[index] = length == SQL_NULL_DATA
                                ? QVariant()
                                : QVariant(QDateTime(QDate(moment.year, moment.month, moment.day),
                                                     QTime(moment.hour, moment.minute, moment.second,
                                                           int(moment.fraction / 1000000))));
            break;
        }
        }
        // The value is already stored by now, but the exception keeps the row from being taken for
        // a complete one. A success with a warning passes.
        if (!SQL_SUCCEEDED(done))
            fail("Unable to fetch next");
    }
    return true;
}

QVariant OdbcRows::text(int column)
{
    QString text;
    // ODBC wants the size in bytes: 512 characters are 1024.
    const auto room = SQLLEN(m_buffer.size() * sizeof(char16_t));
    for (;;) {
        SQLLEN length = 0;
        // Another call for the same column goes on where the last one stopped. A text of 600
        // characters first reports 1200 bytes and yields 511 characters, then reports 178 bytes
        // and yields the other 89.
        const SQLRETURN done =
            SQLGetData(m_statement, SQLUSMALLINT(column), SQL_C_WCHAR, m_buffer.data(), room, &length);
        if (done == SQL_NO_DATA) // the last part was read
            return text;
        if (!SQL_SUCCEEDED(done))
            fail("Unable to fetch next");
        // An invalid variant, which tells NULL from an empty text.
        if (length == SQL_NULL_DATA)
            return {};
        // A part that fills the room is cut short, its terminator taking the last character.
        const bool isCut = length == SQL_NO_TOTAL || length >= room;
        // The length is in bytes, two for each UTF-16 unit. For a cut part it tells what was left
        // or is unknown, so the buffer's size is taken instead, without the terminator.
        text += QStringView(m_buffer.data(), isCut ? qsizetype(m_buffer.size() - 1) : qsizetype(length / 2));
        if (!isCut)
            return text;
    }
}

void OdbcRows::fail(const QString &what) const
{
    // The diagnosis must be read before another call on the statement, which would clear its
    // records.
    throw SqlFailure(diagnosis(m_statement, what), m_text, m_handle, m_place);
}

} // namespace jaje
