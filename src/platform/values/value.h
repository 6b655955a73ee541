#pragma once

#include "platform/values/decimal.h"
#include "platform/values/mask.h"

#include <QDate>
#include <QString>

#include <variant>

namespace jaje {

enum class Kind { Text, Number, Date };

// A text, a figure, a date, or nothing. Nothing reads as the empty text, 0 and the blank date.
class Value
{
public:
    Value() = default;
    Value(QString text) : m_held(std::move(text)) {}
    Value(const char *text) : m_held(QString(text)) {}
    Value(Decimal figure) : m_held(figure) {}
    template <std::integral Whole>
    Value(Whole whole) : m_held(Decimal(whole))
    {
    }
    Value(QDate date) : m_held(date) {}

    // The empty text, 0 or the blank date.
    static Value blank(Kind kind);

    bool isNothing() const { return m_held.index() == 0; }
    bool isBlank() const;
    Kind kind() const; // nothing counts as a figure

    // Each converts: a date reads as yyyy.mm.dd, a text as the figure or date with which it begins.
    QString text(const Mask &mask = {}) const;
    Decimal number() const;
    QDate date() const;
    int integer() const { return int(number().toInteger()); }
    Value as(Kind kind) const;

    // Negative, zero or positive. Texts compare by character code, figures and dates by size.
    int compare(const Value &other) const;
    friend bool operator==(const Value &a, const Value &b) { return a.compare(b) == 0; }

private:
    std::variant<std::monostate, QString, Decimal, QDate> m_held;
};

} // namespace jaje
