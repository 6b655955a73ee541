/*
 * Builds the SQL text that the engines have in common and picks the dialect of an engine.
 * Statements for tables, columns and indexes are put together from smaller virtual pieces such as
 * textType and keyExpression, so an engine that overrides a piece changes the whole statement.
 * Nothing is executed here; the caller gets text or a value to bind.
 */
#include "platform/sql/dialect.h"

namespace jaje {

const Dialect &Dialect::of(Engine engine)
{
    if (engine == Engine::Sqlite)
        return sqliteDialect();
    return engine == Engine::PostgreSql ? postgreSqlDialect() : sqlServerDialect();
}

QString Dialect::quoted(const QString &name) const
{
    // A quote inside the name is doubled, or it would end the name early: a"b becomes "a""b".
    return u'"' + QString(name).replace("\"", "\"\"") + u'"';
}

QString Dialect::tableName(const TableName &name) const
{
    // Just the foreign database is quoted. The table name goes in as it stands, so it must be a
    // plain identifier.
    return name.foreignDatabase.isEmpty() ? name.table : quoted(name.foreignDatabase) + u'.' + name.table;
}

QVariant Dialect::bound(const Value &value) const
{
    if (value.kind() == Kind::Text) // Qt would send a null QString as NULL
        return value.text().isNull() ? QString("") : value.text();
    // An invalid date is sent as a NULL that still carries the date type. An empty figure below
    // likewise becomes a NULL of type string.
    if (value.kind() == Kind::Date)
        return value.date().isValid() ? QVariant(value.date()) : QVariant(QMetaType::fromType<QDate>());
    // As text, which the server converts exactly.
    return value.isNothing() ? QVariant(QMetaType::fromType<QString>()) : QVariant(value.text());
}

QString Dialect::exactSum(const QString &figure, int places, Declared declared) const
{
    // The cast keeps the sum exact over an older table's floating-point column too; on exact columns it
    // would only cost a conversion of every row.
    if (declared == Declared::Exact)
        return "SUM(" + figure + ")";
    // With 2 places the type is DECIMAL(28, 2), which leaves 26 digits before the point.
    return QString("SUM(CAST(%1 AS DECIMAL(28, %2)))").arg(figure, QString::number(places));
}

QString Dialect::differsFrom(const QString &column) const
{
    // A comparison with NULL is neither true nor false, so without the first test rows holding
    // NULL would be missed. Joined to another test by AND, the whole needs parentheses.
    return column + " IS NULL OR " + column + " <> ?";
}

QString Dialect::textType(const ColumnDefinition &column) const
{
    return QString("VARCHAR(%1)").arg(column.width);
}

QString Dialect::typeOf(const ColumnDefinition &column) const
{
    if (column.kind == Kind::Number)
        return QString("NUMERIC(%1, %2)").arg(column.width).arg(column.places);
    return column.kind == Kind::Date ? "DATE" : textType(column);
}

QString Dialect::declaration(const ColumnDefinition &column) const
{
    const QString declared = column.name + u' ' + typeOf(column);
    // A key column gets no default, so a row must bring its own value. A date has no default
    // either and stays NULL until it is set.
    if (column.isKey)
        return declared + " NOT NULL";
    if (column.kind == Kind::Date)
        return declared;
    return declared + (column.kind == Kind::Text ? " DEFAULT ''" : " DEFAULT 0");
}

QString Dialect::createTable(const TableDefinition &table) const
{
    QStringList declarations;
    for (const ColumnDefinition &column : table.columns)
        declarations << declaration(column);
    // Key columns are marked NOT NULL, but no PRIMARY KEY is written; uniqueness comes from a
    // unique index.
    return "CREATE TABLE " + tableName(table.name) + " (" + declarations.join(", ") + ")";
}

QString Dialect::addColumn(const TableName &table, const ColumnDefinition &column) const
{
    ColumnDefinition nullable = column; // the rows that exist have no value for it
    // As a key it would be NOT NULL without a default, which engines refuse for a table that has
    // rows.
    nullable.isKey = false;
    return "ALTER TABLE " + tableName(table) + " ADD " + declaration(nullable);
}

QString Dialect::createIndex(const QString &table, const IndexDefinition &index) const
{
    QStringList columns;
    // The index must hold the same expression that a search compares, or the engine cannot use it
    // for that search.
    for (const ColumnDefinition &column : index.columns)
        columns << keyExpression(column);
    return QString("CREATE %1INDEX %2 ON %3 (%4)")
        .arg(index.isUnique ? "UNIQUE " : "", index.name, table, columns.join(", "));
}

} // namespace jaje
