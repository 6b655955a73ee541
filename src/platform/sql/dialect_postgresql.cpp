/*
 * Words the dialect for PostgreSQL. Its bulk insert has two halves: arrayInsert writes one
 * statement with a parameter for each column, and arrayOf turns a column of the rows into the
 * array literal bound to it. UNNEST then sets the arrays side by side as rows again, so they must
 * be bound in the order of the fields and come from the same rows.
 */
#include "platform/sql/dialect.h"

namespace jaje {
namespace {

class PostgreSql : public Dialect
{
public:
    QString arrayInsert(const TableName &table, const std::vector<Field> &fields) const override
    {
        QStringList names;
        QStringList arrays;
        for (const Field &field : fields) {
            names << field.name;
            // The arrays arrive as text, so each parameter is cast to name its element type. A
            // figure and a text column give UNNEST(CAST(? AS NUMERIC[]), CAST(? AS TEXT[])).
            const char *type = field.kind == Kind::Number ? "NUMERIC"
                               : field.kind == Kind::Date ? "DATE"
                                                          : "TEXT";
            arrays << QString("CAST(? AS %1[])").arg(type);
        }
        return "INSERT INTO " + tableName(table) + " (" + names.join(", ") + ") SELECT * FROM UNNEST(" +
               arrays.join(", ") + ")";
    }

    QString arrayOf(const Table &rows, int column) const override
    {
        QString array;
        // A rough guess that saves reallocations; longer values still fit.
        array.reserve(qsizetype(rows.rowCount()) * 12);
        array += u'{';
        for (int row = 0; row < rows.rowCount(); ++row) {
            const Value value = rows.at(row, column);
            if (row > 0)
                array += u',';
            // NULL without quotes is a missing value, while "NULL" in quotes would be a text of
            // four letters.
            if (value.isNothing() || (value.kind() == Kind::Date && !value.date().isValid())) {
                array += "NULL";
                continue;
            }
            array += u'"';
            for (const QChar c : value.kind() == Kind::Date ? isoDate(value.date()) : value.text()) {
                // Commas and braces are harmless inside the quotes, but a quote or backslash needs
                // a backslash before it: a"b becomes "a\"b".
                if (c == u'"' || c == u'\\')
                    array += u'\\';
                array += c;
            }
            array += u'"';
        }
        return array + u'}';
    }

    // A number without a unit is read as milliseconds.
    QString sessionSettings() const override { return QString("SET lock_timeout = %1").arg(lockTimeoutMs); }

    QString lockTable(const QString &table) const override
    {
        // This mode conflicts with itself and with the lock that writing takes, so writers wait
        // while plain reads go on. It lasts until the transaction ends.
        return "LOCK TABLE " + table + " IN SHARE ROW EXCLUSIVE MODE";
    }

    QString describeTable() const override
    {
        // PostgreSQL stores unquoted names in lower case, hence LOWER. The foreign database is a
        // schema here, and an empty one means the current schema.
        return "SELECT column_name, data_type, COALESCE(character_maximum_length, numeric_precision), "
               "numeric_scale FROM information_schema.columns WHERE table_name = LOWER(?) "
               "AND table_schema = COALESCE(NULLIF(?, ''), current_schema()) ORDER BY ordinal_position";
    }

    QString describeIndexes() const override
    {
        // to_regclass gives NULL for a missing table, so the answer is no rows instead of an
        // error.
        return "SELECT c.relname, CAST(i.indisunique AS INTEGER), a.attname FROM pg_index i "
               "JOIN pg_class c ON c.oid = i.indexrelid JOIN pg_attribute a ON a.attrelid = i.indexrelid "
               "WHERE i.indrelid = to_regclass(CAST(? AS TEXT))";
    }

    QStringList widenColumn(const QString &table, const ColumnDefinition &column) const override
    {
        return {"ALTER TABLE " + table + " ALTER COLUMN " + column.name + " TYPE " + typeOf(column)};
    }

    QString keyExpression(const ColumnDefinition &column) const override
    {
        // An index on LOWER(name) serves a search only when that also compares LOWER(name).
        return column.ignoresCase ? "LOWER(" + column.name + ")" : column.name;
    }
};

} // namespace

const Dialect &postgreSqlDialect()
{
    static const PostgreSql dialect;
    return dialect;
}

} // namespace jaje
