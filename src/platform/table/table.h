#pragma once

#include "platform/table/cells.h"
#include "platform/table/expr.h"
#include "platform/values/record.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace jaje {

struct Field {
    QString name;
    Kind kind = Kind::Text;
};

// A column of a result: {"name", source}, or just "name" to keep a column as it is.
struct Output {
    enum class Fold { Last, Sum, Highest };

    Output(const char *column) : Output(column, column) {}
    Output(const QString &column) : Output(column, column) {}
    Output(QString name, Source source, Fold fold = Fold::Last)
        : name(std::move(name)), source(std::move(source)), fold(fold)
    {
    }

    QString name;
    Source source;
    Fold fold; // how the rows of a group become one value
};

using Outputs = std::vector<Output>;

Output last(const QString &name, const Source &source);
Output sum(const QString &name, const Source &source);
Output sum(const QString &column);
Output highest(const QString &name, const Source &source);

// A view of one row; good for as long as its table stays where it is.
class TableRow
{
public:
    TableRow(const Table &table, int index) : m_table(&table), m_index(index) {}

    Value operator[](const QString &column) const;
    int index() const { return m_index; }
    Record record() const;

    // A row is its own iterator.
    TableRow operator*() const { return *this; }
    void operator++() { ++m_index; }
    bool operator==(const TableRow &) const = default;

private:
    const Table *m_table;
    int m_index;
};

// Typed columns in memory. Column names are matched without regard to case; an unknown one throws.
// Copies are cheap, and every query leaves the table as it is.
class Table
{
public:
    Table() = default;
    explicit Table(const std::vector<Field> &fields);

    const std::vector<Field> &fields() const { return m_fields; }
    bool has(QStringView column) const;
    int indexOf(const QString &column) const;
    int rowCount() const { return m_rowCount; }
    bool isEmpty() const { return m_rowCount == 0; }

    Value at(int row, int column) const { return m_columns[column].at(row); }
    TableRow operator[](int row) const { return {*this, row}; }
    TableRow begin() const { return {*this, 0}; }
    TableRow end() const { return {*this, m_rowCount}; }
    // Every column, empty or zero.
    Record blankRecord() const;

    void set(int row, int column, const Value &value) { m_columns[column].set(row, value); }
    void set(int row, const QString &column, const Value &value) { set(row, indexOf(column), value); }
    // Columns that the record leaves out are empty or zero.
    void append(const Record &record);
    // One value for each column, in their order.
    void appendValues(const std::vector<Value> &values);
    // Columns are matched by name; those that the other table lacks are empty or zero.
    void appendRows(const Table &other);

    Table where(const Condition &condition) const;
    std::optional<int> find(const Condition &condition) const;
    // Ascending; rows that tie keep their order.
    Table orderBy(const QStringList &columns) const &;
    // The same, giving up one column at a time: a large table needs room for one more column, not a copy.
    Table orderBy(const QStringList &columns) &&;
    Table orderByValue(const Expr &key) const;
    Table select(const Outputs &outputs) const;
    // The table with these columns replaced or added.
    Table with(const Outputs &outputs) const;
    // One row for each group, in the order of the keys, holding the outputs alone.
    // An output that is no sum takes its value from the group's last row.
    Table groupBy(const QStringList &keys, const Outputs &outputs) const;
    Table picked(const std::vector<int> &rows) const;
    Decimal total(const Source &figure) const;

private:
    using RowOrder = std::function<int(int, int)>;

    RowOrder orderOf(const QStringList &columns) const;
    std::vector<int> sortedRows(const RowOrder &order) const;
    std::pair<Field, Cells> evaluate(const Output &output) const;

    std::vector<Field> m_fields;
    std::vector<Cells> m_columns;
    int m_rowCount = 0;
};

} // namespace jaje
