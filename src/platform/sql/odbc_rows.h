#pragma once

#include "platform/values/failure.h"

#include <QSqlQuery>
#include <QVariant>

#include <optional>
#include <vector>

namespace jaje {

// The rows of a statement that ran through ODBC, read from its handle with one call of the driver for each
// value: Qt asks twice for each, first for its length. Each value comes as Qt would give it (texts and
// fractional figures as text, whole figures as integers, dates and date-times), a NULL as no value. The
// query must outlive it.
class OdbcRows
{
public:
    // None unless the query holds an ODBC statement of so many columns, each of a type read here; Qt reads
    // the others.
    static std::optional<OdbcRows> of(const QSqlQuery &query, size_t columnCount, int handle, Place place);

    // The next row's values, in the order of the columns; false after the last. Throws what the driver
    // reports.
    bool next(std::vector<QVariant> &values);

private:
    enum class Read { Text, Figure, Whole, Date, DateTime };

    OdbcRows(void *statement, std::vector<Read> columns, QString text, int handle, Place place);
    QVariant text(int column);
    [[noreturn]] void fail(const QString &what) const;

    void *m_statement;
    std::vector<Read> m_columns;
    std::vector<char16_t> m_buffer;
    QString m_text;
    int m_handle;
    Place m_place;
};

} // namespace jaje
