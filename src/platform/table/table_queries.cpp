/*
 * Answers queries on a table by working out a list of row numbers and then building the result
 * from it. Filters and sorts pass such a list to picked(), while groupBy() cuts a sorted one into
 * runs and folds each run into one row. Expressions are bound to the source table before its rows
 * are read, and the readers and row orders point into that table, so they are used up before it
 * changes.
 */
#include "platform/table/table.h"

#include <algorithm>
#include <numeric>
#include <span>

namespace jaje {
namespace {

// Needs at least one row, since every fold but Sum starts from the last one. Highest starts from a
// real value and not from zero, so a group of -7 and -3 gives -3.
Value fold(Output::Fold how, const Expr::Reader &source, std::span<const int> rows)
{
    if (how == Output::Fold::Sum) {
        Decimal total;
        for (const int row : rows)
            total += source.at(row).number();
        return total;
    }
    Value result = source.at(rows.back());
    if (how == Output::Fold::Highest) {
        for (const int row : rows) {
            if (Value value = source.at(row); value.compare(result) > 0)
                result = std::move(value);
        }
    }
    return result;
}

} // namespace

Output last(const QString &name, const Source &source)
{
    return {name, source, Output::Fold::Last};
}

Output sum(const QString &name, const Source &source)
{
    return {name, source, Output::Fold::Sum};
}

Output sum(const QString &column)
{
    return sum(column, column);
}

Output highest(const QString &name, const Source &source)
{
    return {name, source, Output::Fold::Highest};
}

// The row count comes from the list and not from the columns, so it is right even for a table
// without columns.
Table Table::picked(const std::vector<int> &rows) const
{
    Table result;
    result.m_fields = m_fields;
    result.m_rowCount = int(rows.size());
    for (const Cells &cells : m_columns)
        result.m_columns.push_back(cells.picked(rows));
    return result;
}

// The condition is bound even if the table is empty, so an unknown column still throws, unlike in
// find(). If every row passes, the result is a plain copy and no columns are rebuilt.
Table Table::where(const Condition &condition) const
{
    const Condition::Test test = condition.over(*this);
    std::vector<int> rows;
    for (int row = 0; row < m_rowCount; ++row) {
        if (test(row))
            rows.push_back(row);
    }
    return int(rows.size()) == m_rowCount ? *this : picked(rows);
}

std::optional<int> Table::find(const Condition &condition) const
{
    if (isEmpty()) // a list that could not be read has no columns to look in
        return std::nullopt;
    const Condition::Test test = condition.over(*this);
    for (int row = 0; row < m_rowCount; ++row) {
        if (test(row))
            return row;
    }
    return std::nullopt;
}

// The first column in which two rows differ decides, and 0 means a tie in all of them. The
// function returned points at this table's cells, so it must not be used after the columns are
// replaced or the table is gone.
Table::RowOrder Table::orderOf(const QStringList &columns) const
{
    std::vector<const Cells *> keys;
    for (const QString &column : columns)
        keys.push_back(&m_columns[indexOf(column)]);
    return [keys](int a, int b) {
        for (const Cells *key : keys) {
            if (const int order = key->compare(a, b))
                return order;
        }
        return 0;
    };
}

// Returns row numbers in sorted order and moves no cells. The stable sort keeps tied rows in table
// order, which groupBy() relies on to find a group's last row.
std::vector<int> Table::sortedRows(const RowOrder &order) const
{
    std::vector<int> rows(m_rowCount);
    std::iota(rows.begin(), rows.end(), 0);
    const auto before = [&](int a, int b) { return order(a, b) < 0; };
    if (!std::is_sorted(rows.begin(), rows.end(), before))
        std::stable_sort(rows.begin(), rows.end(), before);
    return rows;
}

Table Table::orderBy(const QStringList &columns) const &
{
    const std::vector<int> rows = sortedRows(orderOf(columns));
    // Row numbers that still ascend mean that the table was in order already.
    return std::is_sorted(rows.begin(), rows.end()) ? *this : picked(rows);
}

Table Table::orderBy(const QStringList &columns) &&
{
    // The order is worked out in full before any column is replaced, because comparing rows reads
    // the very columns that the loop below overwrites.
    const std::vector<int> rows = sortedRows(orderOf(columns));
    if (!std::is_sorted(rows.begin(), rows.end())) {
        for (Cells &cells : m_columns) // a column that another table shares stays as it is there
            cells = cells.picked(rows);
    }
    return std::move(*this);
}

// The key is worked out once per row into a table of one column, rather than again at each
// comparison. That table has to live until the sort is done.
Table Table::orderByValue(const Expr &key) const
{
    const Table keys = select({{"key", key}});
    return picked(sortedRows(keys.orderOf({"key"})));
}

std::pair<Field, Cells> Table::evaluate(const Output &output) const
{
    const Expr::Reader source = output.source.over(*this);
    const Field field{output.name, source.kind};
    // A plain column is copied whole under the output's name; anything else is read row by row.
    // The output's fold plays no part here, nor therefore in select() and with().
    if (!output.source.column().isEmpty())
        return {field, m_columns[indexOf(output.source.column())]};
    Cells cells(source.kind);
    for (int row = 0; row < m_rowCount; ++row)
        cells.append(source.at(row));
    return {field, cells};
}

Table Table::select(const Outputs &outputs) const
{
    Table result;
    result.m_rowCount = m_rowCount;
    for (const Output &output : outputs) {
        auto [field, cells] = evaluate(output);
        result.m_fields.push_back(std::move(field));
        result.m_columns.push_back(std::move(cells));
    }
    return result;
}

Table Table::with(const Outputs &outputs) const
{
    Outputs all;
    for (const Field &field : m_fields)
        all.emplace_back(field.name);
    for (const Output &output : outputs) {
        // A replaced column keeps its place, and new ones go to the end. All sources read the
        // table as it was, so giving "a" the source "b" and "b" the source "a" swaps the two.
        if (has(output.name))
            all[indexOf(output.name)] = output;
        else
            all.push_back(output);
    }
    return select(all);
}

Table Table::groupBy(const QStringList &keys, const Outputs &outputs) const
{
    const RowOrder order = orderOf(keys);
    const std::vector<int> rows = sortedRows(order);
    std::vector<std::span<const int>> groups;
    for (size_t first = 0, end = 1; first < rows.size(); ++end) {
        // Closes a group at the end of the list or where the keys change. For sorted keys A, A, B
        // it closes rows 0 to 1 when end is 2, and row 2 when end is 3. An empty table never
        // enters the loop and gives no groups; with no keys, all rows form one group.
        if (end == rows.size() || order(rows[first], rows[end]) != 0) {
            groups.emplace_back(&rows[first], end - first);
            first = end;
        }
    }

    Table result;
    result.m_rowCount = int(groups.size());
    for (const Output &output : outputs) {
        const Expr::Reader source = output.source.over(*this);
        // A sum is a number whatever the kind of its source.
        const Kind kind = output.fold == Output::Fold::Sum ? Kind::Number : source.kind;
        result.m_fields.push_back({output.name, kind});
        Cells &cells = result.m_columns.emplace_back(kind);
        for (const auto group : groups)
            cells.append(fold(output.fold, source, group));
    }
    return result;
}

Decimal Table::total(const Source &figure) const
{
    const Expr::Reader source = figure.over(*this);
    Decimal total;
    for (int row = 0; row < m_rowCount; ++row)
        total += source.at(row).number();
    return total;
}

} // namespace jaje
