#pragma once

#include "platform/values/dates.h"
#include "platform/values/value.h"

#include <functional>
#include <optional>

namespace jaje {

class Table;
class TableRow;

// A test of a table's rows. Names are looked up once per table, not once per row.
class Condition
{
public:
    using Test = std::function<bool(int row)>;

    explicit Condition(std::function<Test(const Table &)> bind) : m_bind(std::move(bind)) {}

    // The test is good for as long as the table stays where it is.
    Test over(const Table &table) const { return m_bind(table); }

private:
    std::function<Test(const Table &)> m_bind;
};

Condition operator&&(const Condition &a, const Condition &b);
Condition operator||(const Condition &a, const Condition &b);
Condition operator!(const Condition &condition);

// A value worked out from each row of a table: col("price") * col("quantity").
class Expr
{
public:
    struct Reader {
        Kind kind;
        std::function<Value(int row)> at;
    };

    explicit Expr(std::function<Reader(const Table &)> bind, QString column = {});
    template <std::convertible_to<Value> Constant>
    Expr(Constant constant) : Expr(ofConstant(Value(std::move(constant))))
    {
    }

    Reader over(const Table &table) const { return m_bind(table); }
    // The column's name, if the expression is nothing but a column.
    const QString &column() const { return m_column; }

    friend Expr operator+(const Expr &a, const Expr &b) { return a.plus(b); } // joins texts
    friend Expr operator-(const Expr &a, const Expr &b) { return a.calculate(b, std::minus<>()); }
    friend Expr operator*(const Expr &a, const Expr &b) { return a.calculate(b, std::multiplies<>()); }
    friend Condition operator==(const Expr &a, const Expr &b) { return a.compare(b, std::equal_to<>()); }
    friend Condition operator!=(const Expr &a, const Expr &b) { return a.compare(b, std::not_equal_to<>()); }
    friend Condition operator<(const Expr &a, const Expr &b) { return a.compare(b, std::less<>()); }
    friend Condition operator<=(const Expr &a, const Expr &b) { return a.compare(b, std::less_equal<>()); }
    friend Condition operator>(const Expr &a, const Expr &b) { return a.compare(b, std::greater<>()); }
    friend Condition operator>=(const Expr &a, const Expr &b) { return a.compare(b, std::greater_equal<>()); }

private:
    static Expr ofConstant(const Value &constant);
    Expr plus(const Expr &other) const;
    Expr calculate(const Expr &other, const std::function<Decimal(Decimal, Decimal)> &operation) const;
    Condition compare(const Expr &other, const std::function<bool(int, int)> &relation) const;

    std::function<Reader(const Table &)> m_bind;
    QString m_column;
};

Expr col(const QString &name);

// An expression in a place where a bare text names a column.
class Source : public Expr
{
public:
    Source(const char *column) : Expr(col(column)) {}
    Source(const QString &column) : Expr(col(column)) {}
    Source(Expr expression) : Expr(std::move(expression)) {}
};

Expr when(const Condition &condition, const Expr &then, const Expr &otherwise = 0);
Expr rounded(const Source &figure, int places = 0);
Expr numeric(const Source &text); // see numericValue()
Expr trimmed(const Source &text);
Expr monthNumber(const Source &date);
Expr mapped(const Source &source, Kind kind, const std::function<Value(const Value &)> &map);
// A column of the other table's first row whose key column equals the key; by default blank where none does.
Expr lookedUp(const Source &key, const Table &other, const QString &keyColumn, const QString &column,
              const std::optional<Expr> &otherwise = {});
// For what the operators cannot say. Slower: the function looks its columns up row by row.
Expr computed(Kind kind, const std::function<Value(const TableRow &)> &compute);

Condition holds(const Source &source, const std::function<bool(const Value &)> &test);
Condition notBlank(const Source &source);
Condition within(const Source &date, Period period);
Condition contains(const Source &text, const QString &part);
// A search: equal as far as the text sought reaches, so that the empty text finds every row.
Condition beginsWith(const Source &text, const QString &sought);
// A query's equality: as far as the shorter of the two reaches.
Condition agreesWith(const Source &text, const QString &other);

} // namespace jaje
