/*
 * Holds the basic work of a table: finding columns by name, reading rows out as records and adding
 * rows. Fields and cells are parallel lists, so a position from indexOf() serves for both, and
 * each method that adds rows must lengthen every column by the same number and then raise the row
 * count to match.
 */
#include "platform/table/table.h"

#include "platform/values/failure.h"

#include <algorithm>

namespace jaje {

Value TableRow::operator[](const QString &column) const
{
    return m_table->at(m_index, m_table->indexOf(column));
}

Record TableRow::record() const
{
    Record record;
    int column = 0;
    for (const Field &field : m_table->fields())
        record.set(field.name, m_table->at(m_index, column++));
    return record;
}

Table::Table(const std::vector<Field> &fields) : m_fields(fields)
{
    for (const Field &field : fields)
        m_columns.emplace_back(field.kind);
}

bool Table::has(QStringView column) const
{
    return std::ranges::any_of(m_fields, [&](const Field &field) { return sameName(field.name, column); });
}

// Uses the same name comparison as has(), so a name that has() accepts does not throw here. If two
// columns share a name, the first is found.
int Table::indexOf(const QString &column) const
{
    const auto found =
        std::ranges::find_if(m_fields, [&](const Field &f) { return sameName(f.name, column); });
    if (found == m_fields.end())
        throw Failure(Fault::UnknownName, "'" + column + "' 항목이 없습니다.", column);
    return int(found - m_fields.begin());
}

Record Table::blankRecord() const
{
    Record record;
    for (const Field &field : m_fields)
        record.set(field.name, Value::blank(field.kind));
    return record;
}

void Table::append(const Record &record)
{
    std::vector<Value> values;
    values.reserve(m_fields.size());
    for (const Field &field : m_fields)
        values.push_back(Value::blank(field.kind));
    // The row is completed before any column grows, so an unknown name throws while the table is
    // still unchanged.
    for (const auto &[name, value] : record)
        values[indexOf(name)] = value;
    appendValues(values);
}

// Needs at least as many values as there are columns; values beyond that are ignored.
void Table::appendValues(const std::vector<Value> &values)
{
    for (size_t column = 0; column < m_columns.size(); ++column)
        m_columns[column].append(values.at(column));
    ++m_rowCount;
}

void Table::appendRows(const Table &other)
{
    for (size_t column = 0; column < m_columns.size(); ++column) {
        const Field &field = m_fields[column];
        if (other.has(field.name)) {
            const int from = other.indexOf(field.name);
            if (other.m_fields[from].kind == field.kind) {
                m_columns[column].appendAll(other.m_columns[from]);
                continue;
            }
        }
        const Expr::Reader source =
            (other.has(field.name) ? col(field.name) : Expr(Value::blank(field.kind))).over(other);
        for (int row = 0; row < other.rowCount(); ++row)
            m_columns[column].append(source.at(row));
    }
    m_rowCount += other.rowCount();
}

} // namespace jaje
