/*
 * Builds row tests and calculated values as nested functions that work in two steps. Binding one
 * to a table with over() settles column names and result kinds once; the test or reader that comes
 * back is then called with row numbers alone. Operands are copied into the closures, so a
 * condition or expression may outlive the parts it was made from, but what over() returns can
 * refer to the table and must not outlast it. Apart from lookedUp(), which reads its other table
 * at once, no rows are read before binding.
 */
#include "platform/table/expr.h"

#include "platform/table/table.h"
#include "platform/values/text.h"

#include <QHash>

namespace jaje {

Condition operator&&(const Condition &a, const Condition &b)
{
    // Both sides are bound up front, so an unknown column on the right throws even where the left
    // would reject every row. Per row, the right side is read only if the left holds.
    return Condition([=](const Table &table) -> Condition::Test {
        return [left = a.over(table), right = b.over(table)](int row) { return left(row) && right(row); };
    });
}

Condition operator||(const Condition &a, const Condition &b)
{
    // Where a holds, !a is false, the && stops there and the outer negation gives true; so b is
    // read only where a fails.
    return !(!a && !b);
}

Condition operator!(const Condition &condition)
{
    return Condition(
        [=](const Table &table) -> Condition::Test { return std::not_fn(condition.over(table)); });
}

// Of the functions here only col() passes a column name. Table::evaluate() takes a name that is
// not empty as leave to copy that column whole, so a calculated expression must leave it empty.
Expr::Expr(std::function<Reader(const Table &)> bind, QString column)
    : m_bind(std::move(bind)), m_column(std::move(column))
{
}

Expr Expr::ofConstant(const Value &constant)
{
    return Expr([=](const Table &) { return Reader{constant.kind(), [=](int) { return constant; }}; });
}

Expr Expr::plus(const Expr &other) const
{
    return Expr([a = *this, b = other](const Table &table) {
        const Reader left = a.over(table);
        // The left operand's kind alone decides, once per table: a Text joins, with the right side
        // read as text too; any other kind adds as numbers.
        if (left.kind != Kind::Text)
            return a.calculate(b, std::plus<>()).over(table);
        return Reader{Kind::Text, [left, right = b.over(table)](int row) {
                          return Value(left.at(row).text() + right.at(row).text());
                      }};
    });
}

Expr Expr::calculate(const Expr &other, const std::function<Decimal(Decimal, Decimal)> &operation) const
{
    return Expr([a = *this, b = other, operation](const Table &table) {
        return Reader{Kind::Number, [left = a.over(table), right = b.over(table), operation](int row) {
                          return Value(operation(left.at(row).number(), right.at(row).number()));
                      }};
    });
}

// The relation sets the signed result of Value::compare() against 0: for 3 < 5 that result is
// negative, and less(negative, 0) is true. This way one function serves all six comparison
// operators.
Condition Expr::compare(const Expr &other, const std::function<bool(int, int)> &relation) const
{
    return Condition([a = *this, b = other, relation](const Table &table) -> Condition::Test {
        return [left = a.over(table), right = b.over(table), relation](int row) {
            return relation(left.at(row).compare(right.at(row)), 0);
        };
    });
}

Expr col(const QString &name)
{
    return Expr(
        [name](const Table &table) {
            // An unknown name throws here, at binding, before any row is read.
            const int column = table.indexOf(name);
            // The reader keeps a reference to the table and the column's position, so it sees
            // cells that are set later.
            return Expr::Reader{table.fields()[column].kind,
                                [&table, column](int row) { return table.at(row, column); }};
        },
        name);
}

Expr when(const Condition &condition, const Expr &then, const Expr &otherwise)
{
    // The result's kind is that of the first branch, and values of the second are passed on
    // without conversion. Both branches are bound, so the columns of both must exist even if one
    // is never chosen.
    return Expr([=](const Table &table) {
        const Expr::Reader yes = then.over(table);
        return Expr::Reader{yes.kind, [test = condition.over(table), yes, no = otherwise.over(table)](
                                          int row) { return test(row) ? yes.at(row) : no.at(row); }};
    });
}

// The caller states the kind that the function returns; nothing here compares the two. The result
// is no longer a plain column, even if the source was one.
Expr mapped(const Source &source, Kind kind, const std::function<Value(const Value &)> &map)
{
    return Expr([=](const Table &table) {
        return Expr::Reader{kind,
                            [reader = source.over(table), map](int row) { return map(reader.at(row)); }};
    });
}

Expr rounded(const Source &figure, int places)
{
    return mapped(figure, Kind::Number, [places](const Value &v) { return v.number().rounded(places); });
}

Expr numeric(const Source &text)
{
    return mapped(text, Kind::Number, &Value::number);
}

Expr trimmed(const Source &text)
{
    return mapped(text, Kind::Text, [](const Value &v) { return v.text().trimmed(); });
}

Expr monthNumber(const Source &date)
{
    return mapped(date, Kind::Number, [](const Value &v) { return v.date().month(); });
}

Expr lookedUp(const Source &key, const Table &other, const QString &keyColumn, const QString &column,
              const std::optional<Expr> &otherwise)
{
    const Expr::Reader keys = col(keyColumn).over(other);
    const Expr::Reader values = col(column).over(other);
    QHash<QString, Value> found;
    // Runs from the last row to the first because insert() replaces an earlier entry: with the key
    // "A" in rows 2 and 5, row 5 goes in first and row 2 then overwrites it, so the first row
    // wins.
    for (int row = other.rowCount() - 1; row >= 0; --row)
        found.insert(keys.at(row).text(), values.at(row));
    const Expr fallback = otherwise.value_or(Value::blank(values.kind));
    // The closure owns the hash, so the other table may change or go away after this call without
    // effect on the result. Keys are matched by their exact text, and the fallback is read from
    // the table being queried, at the same row.
    return Expr([key, found, fallback, kind = values.kind](const Table &table) {
        return Expr::Reader{kind, [found, sought = key.over(table), missing = fallback.over(table)](int row) {
                                const auto entry = found.constFind(sought.at(row).text());
                                return entry == found.cend() ? missing.at(row) : *entry;
                            }};
    });
}

Expr computed(Kind kind, const std::function<Value(const TableRow &)> &compute)
{
    return Expr([=](const Table &table) {
        return Expr::Reader{kind, [&table, compute](int row) { return compute(table[row]); }};
    });
}

Condition holds(const Source &source, const std::function<bool(const Value &)> &test)
{
    return Condition([=](const Table &table) -> Condition::Test {
        return [reader = source.over(table), test](int row) { return test(reader.at(row)); };
    });
}

Condition notBlank(const Source &source)
{
    return !holds(source, &Value::isBlank);
}

Condition within(const Source &date, Period period)
{
    return holds(date, [period](const Value &v) { return period.contains(v.date()); });
}

// Upper and lower case are told apart, and an empty part is found in every text.
Condition contains(const Source &text, const QString &part)
{
    return holds(text, [part](const Value &v) { return v.text().contains(part); });
}

Condition beginsWith(const Source &text, const QString &sought)
{
    return holds(text, [sought](const Value &v) { return v.text().startsWith(sought); });
}

Condition agreesWith(const Source &text, const QString &other)
{
    return holds(text, [other](const Value &v) { return agree(v.text(), other); });
}

} // namespace jaje
