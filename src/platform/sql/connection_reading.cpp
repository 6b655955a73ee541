/*
 * Reads query results into tables and finds out how a table's columns are declared. Both read()
 * methods send their statement and let fetch() convert each cell to the kind of its field. Where a
 * Select leaves a kind open, it comes from the declaration, which columnsOf() gets through
 * describe() and keeps for the connection.
 */
#include "platform/sql/connection.h"
#include "platform/sql/odbc_rows.h"
#include "platform/values/text.h"

#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

namespace jaje {
namespace {

// Drivers deliver figures as doubles, integers or text, so the cell's own type decides the
// conversion. Only integers use the scale: with a scale of 2, 12345 stands for 123.45. Text that
// is no plain decimal gets a second try with numericValue(), and NULL becomes an empty value.
Value figureOf(const QVariant &cell, int scale)
{
    if (cell.isNull())
        return {};
    if (cell.typeId() == QMetaType::Double)
        return Decimal::fromDouble(cell.toDouble());
    if (cell.typeId() != QMetaType::QString)
        return Decimal::scaled(cell.toLongLong(), scale);
    const QString text = cell.toString();
    const auto figure = Decimal::parse(text);
    return figure ? *figure : numericValue(text);
}

QDate dateOf(const QVariant &cell)
{
    return cell.typeId() == QMetaType::QString ? dateFromText(cell.toString()) : cell.toDate();
}

// Names and codes repeat from row to row: holding each once keeps a large result small.
class TextPool
{
public:
    // insert() returns the element already there when the text is known, and the copy shares its
    // characters. The pool lasts for one fetch.
    QString operator()(const QVariant &cell)
    {
        return *m_texts.insert(withoutTrailingBlanks(cell.toString()));
    }

private:
    QSet<QString> m_texts;
};

// Works from the type's name, since engines spell their types differently. The order of the tests
// matters: dates come first, then whatever does not look like a figure counts as text.
ColumnDefinition definitionOf(const TableRow &described, const Dialect &dialect)
{
    static const QRegularExpression figure("int|dec|num|real|floa|doub|money|^bit$");
    static const QRegularExpression exact("dec|num");
    static const QRegularExpression sizes(R"(\(\s*(\d+)\s*(?:,\s*(\d+))?)");

    const QString type = described["type"].text().toLower();
    Value width = described["width"];
    Value places = described["places"];
    // "decimal(10,2)" gives width 10 and 2 places; "varchar(20)" gives width 20 and 0 places,
    // because the missing second group converts to 0.
    if (const auto match = sizes.match(type); match.hasMatch()) { // SQLite gives only the declaration
        width = match.captured(1).toInt();
        places = match.captured(2).toInt();
    }

    ColumnDefinition column{described["name"].text()};
    if (type.contains("date") || type.startsWith("timestamp")) {
        column.kind = Kind::Date;
    } else if (!type.contains(figure)) {
        // A negative width is taken as 0.
        column.width = std::max(width.integer(), 0);
        column.isCp949 = dialect.isCp949(type);
    } else {
        column.kind = Kind::Number;
        // Without known places a decimal keeps the default places of ColumnDefinition, as floating
        // types do. Integers have 0 places.
        if (type.contains(exact) && !places.isNothing()) {
            column.width = width.integer();
            column.places = places.integer();
        } else if (type.contains("int")) {
            column.places = 0;
        }
    }
    return column;
}

} // namespace

Table Connection::read(const Select &select, Place place)
{
    // The table is described only where the query leaves a column's kind to it: a connection opened for one
    // reading would otherwise ask the server first.
    const bool leavesKinds =
        std::ranges::any_of(select.items(), [](const Select::Item &item) { return !item.kind; });
    const auto declared = select.table().isEmpty() || !leavesKinds ? std::vector<ColumnDefinition>()
                                                                   : columnsOf(select.table(), place);
    const auto declaredField = [&](const QString &name) {
        const ColumnDefinition *column = findColumn(declared, name);
        return Field{name, column ? column->kind : Kind::Text};
    };

    QSqlQuery query = send(select.statement(), place);
    std::vector<Field> fields;
    std::vector<int> scales;
    for (const Select::Item &item : select.items()) {
        if (item.name == "*") {
            const QSqlRecord record = query.record();
            // The star stands for the columns that the other items do not account for: 5 columns
            // returned for the two items "*" and a sum leave 5 + 1 - 2 = 4. The number of fields
            // so far is also the position of the next column, so the items must be taken in order.
            for (size_t count = record.count() + 1 - select.items().size(); count > 0; --count)
                fields.push_back(declaredField(record.fieldName(int(fields.size()))));
        } else {
            fields.push_back(item.kind ? Field{item.name, *item.kind} : declaredField(item.name));
        }
        // resize() gives the scale only to the fields just added; earlier entries stay.
        scales.resize(fields.size(), dialect().scalesSums() ? item.summedPlaces : 0);
    }
    return fetch(query, fields, scales, place);
}

Table Connection::read(const Sql &statement, const std::vector<Field> &fields, Place place)
{
    QSqlQuery query = send(statement, place);
    // No scaling here: the statement must deliver its figures as they are meant.
    return fetch(query, fields, std::vector<int>(fields.size()), place);
}

Table Connection::fetch(QSqlQuery &query, const std::vector<Field> &fields, const std::vector<int> &scales,
                        Place place)
{
    Table rows(fields);
    TextPool pooled;
    std::vector<Value> values(fields.size());
    // Takes the source of the cells as a function, so both ways of reading below convert them
    // alike. The same row buffer is filled again for each row.
    const auto append = [&](const auto &cellAt) {
        for (size_t column = 0; column < fields.size(); ++column) {
            const QVariant &cell = cellAt(int(column));
            const Kind kind = fields[column].kind;
            values[column] = kind == Kind::Text   ? Value(pooled(cell))
                             : kind == Kind::Date ? Value(dateOf(cell))
                                                  : figureOf(cell, scales[column]);
        }
        rows.appendValues(values);
    };
    // Servers may have their rows read directly through ODBC. SQLite, and a query for which no
    // direct reader is given, go through QSqlQuery.
    std::optional<OdbcRows> direct =
        m_engine == Engine::Sqlite ? std::nullopt : OdbcRows::of(query, fields.size(), m_handle, place);
    if (direct) {
        std::vector<QVariant> cells;
        while (direct->next(cells))
            append([&](int column) -> const QVariant & { return cells[size_t(column)]; });
        return rows;
    }
    while (query.next())
        append([&](int column) { return query.value(column); });
    if (query.lastError().isValid()) // rows that break off are not a result
        throw SqlFailure(query.lastError(), query.lastQuery(), m_handle, place);
    return rows;
}

std::vector<ColumnDefinition> Connection::describe(const TableName &table, Place place)
{
    // The fields match the description's columns by position. Reading with given kinds also keeps
    // this from calling columnsOf(), which would call describe() again.
    const Table described =
        read(Sql(&Dialect::describeTable, {table.table, table.foreignDatabase}),
             {{"name"}, {"type"}, {"width", Kind::Number}, {"places", Kind::Number}}, place);
    std::vector<ColumnDefinition> columns;
    for (const TableRow row : described)
        columns.push_back(definitionOf(row, dialect()));
    return columns;
}

// One column that is unknown, not a figure or without known places is enough for Any. An empty
// list of columns counts as Exact.
Declared Connection::declared(const QString &table, const QStringList &columns, Place place)
{
    const auto &declared = columnsOf(table, place);
    const bool exact = std::ranges::all_of(columns, [&](const QString &name) {
        const ColumnDefinition *column = findColumn(declared, name);
        return column != nullptr && column->kind == Kind::Number && column->places >= 0;
    });
    return exact ? Declared::Exact : Declared::Any;
}

// The reference points into m_columns, so it must not be used after execute() clears the cache or
// another table is added to it. An empty description is asked for again at the next call, so a
// table created in the meantime is found.
const std::vector<ColumnDefinition> &Connection::columnsOf(const QString &table, Place place)
{
    std::vector<ColumnDefinition> &columns = m_columns[table.toLower()];
    if (columns.empty())
        columns = describe({table}, place);
    return columns;
}

} // namespace jaje
