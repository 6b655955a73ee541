#include "platform/sql/dialect.h"

namespace jaje {
namespace {

class Sqlite : public Dialect
{
public:
    QVariant bound(const Value &value) const override
    {
        if (value.kind() == Kind::Date && value.date().isValid())
            return isoDate(value.date());
        if (value.kind() != Kind::Number || value.isNothing())
            return Dialect::bound(value);
        const Decimal figure = value.number();
        return figure.isWhole() ? QVariant(figure.toInteger()) : QVariant(figure.toDouble());
    }

    // Fractions are stored as doubles whatever the declaration, and their sum would drift; integers sum
    // exactly or report overflow.
    QString exactSum(const QString &figure, int places, Declared /*declared*/) const override
    {
        return "SUM(CAST(ROUND((" + figure + ") * 1" + QString(places, u'0') + ") AS INTEGER))";
    }
    bool scalesSums() const override { return true; }
    // One test of each row, not two.
    QString differsFrom(const QString &column) const override { return column + " IS NOT ?"; }
    bool takesColumnsFromTheMaxRow() const override { return true; }
    bool scansInParallel() const override { return false; }

    QString sessionSettings() const override
    {
        return QString("PRAGMA busy_timeout = %1").arg(lockTimeoutMs);
    }
    // A transaction begins with the lock on the whole file.
    QString lockTable(const QString &) const override { return {}; }

    QString describeTable() const override
    {
        return "SELECT name, type, NULL, NULL FROM pragma_table_info(?, COALESCE(NULLIF(?, ''), 'main'))";
    }

    QString describeIndexes() const override
    {
        return "SELECT l.name, l.\"unique\", c.name FROM pragma_index_list(?) l, pragma_index_info(l.name) c";
    }

    bool countsTrailingBlanks() const override { return true; }

    // SQLite cannot alter a column, but it can put a new one in its place.
    QStringList widenColumn(const QString &table, const ColumnDefinition &column) const override
    {
        const QString narrow = column.name + "_narrow";
        return {"ALTER TABLE " + table + " RENAME COLUMN " + column.name + " TO " + narrow,
                addColumn({table}, column), "UPDATE " + table + " SET " + column.name + " = " + narrow,
                "ALTER TABLE " + table + " DROP COLUMN " + narrow};
    }

    QString keyExpression(const ColumnDefinition &column) const override
    {
        return column.ignoresCase ? column.name + " COLLATE NOCASE" : column.name;
    }
};

} // namespace

const Dialect &sqliteDialect()
{
    static const Sqlite dialect;
    return dialect;
}

} // namespace jaje
