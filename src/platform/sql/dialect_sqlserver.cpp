/*
 * Words the dialect for SQL Server where it departs from the standard: brackets around names,
 * dates as text, its own savepoint statements, and table hints for locking. Texts are declared as
 * NVARCHAR, with case settled by the collation. The object has no state, so one instance serves
 * all callers.
 */
#include "platform/sql/dialect.h"

namespace jaje {
namespace {

class SqlServer : public Dialect
{
public:
    QString quoted(const QString &name) const override
    {
        // Only the closing bracket could end the name, so it alone is doubled: a]b becomes [a]]b].
        return u'[' + QString(name).replace("]", "]]") + u']';
    }

    QString tableName(const TableName &name) const override
    {
        // The foreign name is a database here, so the schema must stand between:
        // [other].dbo.orders.
        return name.foreignDatabase.isEmpty() ? name.table
                                              : quoted(name.foreignDatabase) + ".dbo." + name.table;
    }

    // 5 March 2024 is bound as the text 20240305.
    QVariant bound(const Value &value) const override
    {
        // The driver that comes with Windows has no date type; every version reads yyyymmdd alike.
        if (value.kind() == Kind::Date)
            return Dialect::bound(value.date().isValid() ? Value(value.date().toString("yyyyMMdd"))
                                                         : Value());
        return Dialect::bound(value);
    }

    // In milliseconds; by default SQL Server waits for a lock without end.
    QString sessionSettings() const override { return QString("SET LOCK_TIMEOUT %1").arg(lockTimeoutMs); }

    QString lockTable(const QString &table) const override
    {
        // The lock covers the table itself, so it holds with no row to read. Outside a transaction
        // it would end with the statement.
        return "SELECT TOP (1) 1 FROM " + table + " WITH (TABLOCKX, HOLDLOCK)";
    }
    QString savepoint(const QString &name) const override { return "SAVE TRANSACTION " + name; }
    // With the name of a savepoint the transaction stays open; without a name all of it would be
    // undone.
    QString rollbackTo(const QString &name) const override { return "ROLLBACK TRANSACTION " + name; }
    QString release(const QString &) const override { return {}; } // its points last until the end

    QString describeTable() const override
    {
        // The second binding is the foreign database. A name there makes the test false, so only
        // tables of the connection's own database are described.
        return "SELECT COLUMN_NAME, DATA_TYPE, COALESCE(CHARACTER_MAXIMUM_LENGTH, NUMERIC_PRECISION), "
               "NUMERIC_SCALE FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = ? AND ? = '' "
               "ORDER BY ORDINAL_POSITION";
    }

    QString describeIndexes() const override
    {
        // A table without a clustered index has a nameless entry in sys.indexes. It has no index
        // columns, so the join drops it.
        return "SELECT i.name, CAST(i.is_unique AS INT), COL_NAME(c.object_id, c.column_id) FROM sys.indexes i "
               "JOIN sys.index_columns c ON c.object_id = i.object_id AND c.index_id = i.index_id "
               "WHERE i.object_id = OBJECT_ID(?)";
    }

    bool isCp949(const QString &type) const override
    {
        // These types store bytes in a code page, unlike nchar and nvarchar.
        return type == "char" || type == "varchar" || type == "text";
    }

    QStringList widenColumn(const QString &table, const ColumnDefinition &column) const override
    {
        // Takes the bare type, because ALTER COLUMN accepts no DEFAULT.
        return {"ALTER TABLE " + table + " ALTER COLUMN " + column.name + u' ' + typeOf(column)};
    }

    // Here case is a matter of the column's collation, not of the index.
    QString keyExpression(const ColumnDefinition &column) const override { return column.name; }

protected:
    QString textType(const ColumnDefinition &column) const override
    {
        // CI ignores case and AS heeds accents. The collation is part of the type so that
        // widenColumn repeats it; without it the column would fall back to the database's own.
        return QString("NVARCHAR(%1)").arg(column.width) +
               (column.ignoresCase ? " COLLATE Korean_Wansung_CI_AS" : "");
    }
};

} // namespace

const Dialect &sqlServerDialect()
{
    static const SqlServer dialect;
    return dialect;
}

} // namespace jaje
