#pragma once

#include "platform/values/dates.h"
#include "platform/values/value.h"

#include <functional>
#include <vector>

namespace jaje {

class Dialect;

// A statement or a piece of one, with a value for each "?" in it: Sql("code = ?", {code}).
// It is put into words only when it runs, so whoever composes it need not know the engine.
class Sql
{
public:
    using Wording = std::function<QString(const Dialect &)>;

    Sql() = default;
    Sql(const char *text, std::vector<Value> values = {});
    // Explicit, so that what a user typed cannot slip into a statement unnoticed.
    explicit Sql(const QString &text, std::vector<Value> values = {});
    explicit Sql(Wording wording, std::vector<Value> values = {});

    bool isEmpty() const { return !m_wording; }
    QString text(const Dialect &dialect) const;
    const std::vector<Value> &values() const { return m_values; }

    friend Sql operator+(const Sql &a, const Sql &b) { return joined({a, b}, {}); }
    // Both conditions; an empty one is left out.
    friend Sql operator&&(const Sql &a, const Sql &b) { return a.both(b); }
    static Sql joined(const std::vector<Sql> &pieces, const QString &separator);

private:
    Sql both(const Sql &other) const;

    Wording m_wording;
    std::vector<Value> m_values;
};

Sql quotedName(const QString &name);
// A table of another database on the same server.
Sql foreignTable(const QString &database, const QString &table);

Sql between(const QString &column, const Value &first, const Value &last);
Sql oneOf(const QString &column, const std::vector<Value> &values);
// The column holds the text somewhere, as it stands: "%" and "_" in it are no wildcards.
Sql containing(const QString &column, const QString &text);
// The column begins with the text, as it stands.
Sql startingWith(const QString &column, const QString &text);
// These three also hold where the column has a time of day. A blank date comes before every other.
Sql during(const QString &column, Period period);
Sql onDay(const QString &column, QDate day);
Sql before(const QString &column, QDate day);

} // namespace jaje
