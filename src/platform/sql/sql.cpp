/*
 * Composes SQL as functions that yield text once a dialect is given, each with the values for its
 * "?" marks. Everything larger passes through joined(), which keeps texts and values in the same
 * order. The functions at the end build common conditions, and use a piece without wording for "no
 * condition" but "1 = 0" for "no row".
 */
#include "platform/sql/sql.h"

#include "platform/sql/dialect.h"

namespace jaje {

Sql::Sql(const char *text, std::vector<Value> values) : Sql(QString(text), std::move(values)) {}

Sql::Sql(const QString &text, std::vector<Value> values) : m_values(std::move(values))
{
    // Empty text sets no wording, so it equals a default Sql and is left out when joined.
    if (!text.isEmpty())
        m_wording = [text](const Dialect &) { return text; };
}

Sql::Sql(Wording wording, std::vector<Value> values)
    : m_wording(std::move(wording)), m_values(std::move(values))
{
}

QString Sql::text(const Dialect &dialect) const
{
    return isEmpty() ? QString() : m_wording(dialect);
}

Sql Sql::joined(const std::vector<Sql> &pieces, const QString &separator)
{
    std::vector<Wording> wordings;
    std::vector<Value> values;
    for (const Sql &piece : pieces) {
        // Leaves no stray separator; values of an empty piece are dropped too.
        if (piece.isEmpty())
            continue;
        wordings.push_back(piece.m_wording);
        values.insert(values.end(), piece.m_values.begin(), piece.m_values.end());
    }
    // A wording made from no pieces would yield empty text and yet not count as empty.
    if (wordings.empty())
        return {};
    return Sql(
        [wordings, separator](const Dialect &dialect) {
            QStringList texts;
            for (const Wording &wording : wordings)
                texts << wording(dialect);
            return texts.join(separator);
        },
        std::move(values));
}

Sql Sql::both(const Sql &other) const
{
    // With one side empty the sum is simply the other side, without brackets.
    if (isEmpty() || other.isEmpty())
        return *this + other;
    // The brackets hold an OR together: "a OR b" with "c" gives "(a OR b) AND (c)".
    return "(" + *this + ") AND (" + other + ")";
}

Sql quotedName(const QString &name)
{
    return Sql([name](const Dialect &dialect) { return dialect.quoted(name); });
}

Sql foreignTable(const QString &database, const QString &table)
{
    return Sql([=](const Dialect &dialect) { return dialect.tableName({table, database}); });
}

Sql between(const QString &column, const Value &first, const Value &last)
{
    return Sql(column + " >= ? AND " + column + " <= ?", {first, last});
}

Sql oneOf(const QString &column, const std::vector<Value> &values)
{
    // An empty list matches no row; "IN ()" is not standard SQL.
    if (values.empty())
        return "1 = 0";
    return Sql(column + " IN (" + QStringList(qsizetype(values.size()), "?").join(", ") + ")", values);
}

namespace {

// The escape sign itself is escaped as well: "5%!" becomes "5!%!!".
QString likeLiterally(const QString &text)
{
    QString pattern;
    for (const QChar character : text) {
        // SQL Server also reads [ as the start of a set of characters.
        if (character == u'!' || character == u'%' || character == u'_' || character == u'[')
            pattern += u'!';
        pattern += character;
    }
    return pattern;
}

} // namespace

Sql containing(const QString &column, const QString &text)
{
    return Sql(column + " LIKE ? ESCAPE '!'", {"%" + likeLiterally(text) + "%"});
}

Sql startingWith(const QString &column, const QString &text)
{
    return Sql(column + " LIKE ? ESCAPE '!'", {likeLiterally(text) + "%"});
}

Sql during(const QString &column, Period period)
{
    // A blank first day sets no lower bound, since && leaves out an empty condition.
    const Sql fromFirst = period.first.isValid() ? Sql(column + " >= ?", {period.first}) : Sql();
    if (period.last.year() >= 9999) // no engine takes a five-digit year
        return fromFirst && Sql(column + " <= ?", {period.last});
    // The bound is the day after, excluded: for a period ending on 31 March it is "< 1 April",
    // which takes in 31 March at 18:00. A blank last day stays blank here, so before() lets no row
    // through.
    return fromFirst && before(column, period.last.addDays(1));
}

Sql onDay(const QString &column, QDate day)
{
    return during(column, {day, day});
}

Sql before(const QString &column, QDate day)
{
    return day.isValid() ? Sql(column + " < ?", {day}) : Sql("1 = 0");
}

} // namespace jaje
