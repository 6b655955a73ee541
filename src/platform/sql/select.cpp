/*
 * Gathers the parts of one SELECT in lists and pieces of Sql, then joins them into a statement
 * that is still not worded for an engine. The setters return the same object so that calls can be
 * chained, and statement() reads what they left. Its pieces are joined in the order of the text,
 * which keeps each value beside its own "?".
 */
#include "platform/sql/select.h"

#include "platform/sql/dialect.h"

namespace jaje {

// Reads the member, not the parameter, which is already moved from; m_table must stay declared
// before m_from.
Select::Select(QString table) : m_table(std::move(table)), m_from(m_table) {}

Select Select::from(Sql tables)
{
    Select select{QString()};
    select.m_from = std::move(tables);
    return select;
}

Select &Select::columns(const QString &names)
{
    // Every comma splits, so an expression with a comma inside must go through column().
    for (const QString &name : names.split(u','))
        m_items.push_back({name.trimmed(), std::nullopt, Sql(name.trimmed())});
    return *this;
}

Select &Select::column(const Field &field, Sql expression)
{
    m_items.push_back({field.name, field.kind, std::move(expression)});
    return *this;
}

Select &Select::sum(const QString &name, const Sql &figure, int places, Declared declared)
{
    // The wording yields only text, so the figure's values are handed on beside it.
    const Sql total(
        [=](const Dialect &dialect) { return dialect.exactSum(figure.text(dialect), places, declared); },
        figure.values());
    m_items.push_back({name, Kind::Number, total, places});
    return *this;
}

Select &Select::ofSums(const QString &name, Sql figure, int places)
{
    m_items.push_back({name, Kind::Number, std::move(figure), places});
    return *this;
}

Select &Select::joining(const Select &inner, const Sql &condition, const QStringList &onlyJoining)
{
    for (const Item &item : inner.m_items) {
        if (!onlyJoining.contains(item.name))
            m_items.push_back({item.name, item.kind, Sql(item.name), item.summedPlaces});
    }
    // A cross join, inner query first: SQLite takes that as the order in which to work.
    m_from = "(" + inner.namedStatement() + ") joined CROSS JOIN " + m_from;
    return where(condition);
}

Sql Select::namedStatement() const
{
    Select named = *this;
    // The items belong to the copy, so this query keeps its bare expressions.
    for (Item &item : named.m_items)
        item.expression = item.expression + Sql(" AS " + item.name);
    return named.statement();
}

Select &Select::where(const Sql &condition)
{
    m_condition = m_condition && condition;
    return *this;
}

Select &Select::groupBy(Sql keys)
{
    m_keys = std::move(keys);
    return *this;
}

Sql Select::statement() const
{
    std::vector<Sql> expressions;
    expressions.reserve(m_items.size());
    for (const Item &item : m_items)
        expressions.push_back(item.expression);
    // An empty body takes its keyword away with it, so no bare WHERE is left.
    const auto clause = [](const char *word, const Sql &body) { return body.isEmpty() ? body : word + body; };
    return "SELECT " + Sql::joined(expressions, ", ") + " FROM " + m_from + clause(" WHERE ", m_condition) +
           clause(" GROUP BY ", m_keys);
}

} // namespace jaje
