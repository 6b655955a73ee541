#pragma once

#include "platform/values/value.h"

#include <QStringList>

#include <functional>

namespace jaje::printout {

// The rows that a band stands for, and the one whose columns it shows.
struct RowSpan {
    int first = 0;
    int end = 0; // one past the last
    int current = 0;
};

// What a formula can see.
struct Scope {
    std::function<Value(const QString &name, int row)> valueOf;
    RowSpan rows;
};

// An expression of a layout. Both ways of making one throw a SyntaxError.
class Formula
{
public:
    using Function = std::function<Value(const Scope &)>;

    Formula() = default;
    static Formula ofExpression(const QString &source);
    // A text with expressions in braces: "{page} / {pages}", "{sum(price):999,999}".
    static Formula ofText(const QString &source);

    bool isEmpty() const { return !m_function; }
    bool isText() const { return m_isText; }
    const QString &source() const { return m_source; }
    const QStringList &names() const { return m_names; }

    Value valueIn(const Scope &scope) const { return isEmpty() ? Value() : m_function(scope); }
    // As a condition: the empty formula holds, and so does any value but a blank one.
    bool holdsIn(const Scope &scope) const { return isEmpty() || !m_function(scope).isBlank(); }

private:
    QString m_source;
    QStringList m_names;
    Function m_function;
    bool m_isText = false;
};

} // namespace jaje::printout
