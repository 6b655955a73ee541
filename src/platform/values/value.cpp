/*
 * Reads the held value as a text, a figure or a date on demand and leaves what is held unchanged.
 * as() and compare() rest on these readers and on kind(), which reports nothing as a figure, so
 * both must ask isNothing() as well.
 */
#include "platform/values/value.h"

#include "platform/values/dates.h"
#include "platform/values/text.h"

namespace jaje {
namespace {

template <typename T>
int order(const T &a, const T &b)
{
    return a < b ? -1 : b < a ? 1 : 0;
}

} // namespace

Value Value::blank(Kind kind)
{
    // as() keeps nothing as nothing when a figure is wanted, so the 0 has to be built here.
    return kind == Kind::Number ? Value(0) : Value().as(kind);
}

bool Value::isBlank() const
{
    if (const auto *text = std::get_if<QString>(&m_held))
        return jaje::isBlank(*text);
    return kind() == Kind::Date ? !date().isValid() : number().isZero();
}

Kind Value::kind() const
{
    if (std::holds_alternative<QString>(m_held))
        return Kind::Text;
    return std::holds_alternative<QDate>(m_held) ? Kind::Date : Kind::Number;
}

QString Value::text(const Mask &mask) const
{
    if (const auto *text = std::get_if<QString>(&m_held))
        return *text;
    if (const auto *figure = std::get_if<Decimal>(&m_held))
        return mask.format(*figure);
    return dateText(date());
}

Decimal Value::number() const
{
    if (const auto *figure = std::get_if<Decimal>(&m_held))
        return *figure;
    if (const auto *text = std::get_if<QString>(&m_held))
        return numericValue(*text);
    return 0;
}

QDate Value::date() const
{
    if (const auto *date = std::get_if<QDate>(&m_held))
        return *date;
    if (const auto *text = std::get_if<QString>(&m_held))
        return dateFromText(*text);
    return {};
}

Value Value::as(Kind kind) const
{
    if (kind == Kind::Number)
        return isNothing() ? Value() : Value(number());
    return kind == Kind::Date ? Value(date()) : Value(text());
}

int Value::compare(const Value &other) const
{
    // Nothing has no say in the choice of kind, so against a text it compares as the empty text,
    // not as 0. The text "01" equals the figure 1 but not the text "1", because two texts compare
    // by character.
    const auto either = [&](Kind wanted) {
        return (!isNothing() && kind() == wanted) || (!other.isNothing() && other.kind() == wanted);
    };
    if (either(Kind::Date))
        return order(date(), other.date());
    if (either(Kind::Number))
        return order(number(), other.number());
    return text().compare(other.text());
}

} // namespace jaje
