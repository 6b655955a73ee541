/*
 * Turns the source of a formula into nested closures, built once and then called with a Scope
 * whenever a value is wanted. A Parser splits the source into tokens and descends through the
 * operator table, one level per precedence, down to single operands; calls of functions go to
 * functionCall(). Syntax is judged while building, whereas names are just collected then and
 * looked up through the Scope later. ofText() runs a Parser on each expression in braces and joins
 * the results with the literal text between them.
 */
#include "platform/print/formula.h"

#include "platform/print/formula_functions.h"
#include "platform/print/statement.h"
#include "platform/values/text.h"

#include <QRegularExpression>

#include <map>
#include <vector>

namespace jaje::printout {
namespace {

using Function = Formula::Function;
using Operation = Value (*)(const Value &, const Value &);

Value plus(const Value &a, const Value &b)
{
    if (a.kind() == Kind::Text || b.kind() == Kind::Text)
        return a.text() + b.text();
    return a.number() + b.number();
}

// An average over no quantity prints as 0.
Value quotient(const Value &a, const Value &b)
{
    return b.number().isZero() ? Decimal() : a.number().dividedBy(b.number(), Decimal::maxPlaces);
}

// From the loosest to the tightest.
const std::vector<std::map<QString, Operation>> operators{
    {{"or", [](const Value &a, const Value &b) { return Value(int(!a.isBlank() || !b.isBlank())); }}},
    {{"and", [](const Value &a, const Value &b) { return Value(int(!a.isBlank() && !b.isBlank())); }}},
    {{"=", [](const Value &a, const Value &b) { return Value(int(a.compare(b) == 0)); }},
     {"<>", [](const Value &a, const Value &b) { return Value(int(a.compare(b) != 0)); }},
     {"<", [](const Value &a, const Value &b) { return Value(int(a.compare(b) < 0)); }},
     {"<=", [](const Value &a, const Value &b) { return Value(int(a.compare(b) <= 0)); }},
     {">", [](const Value &a, const Value &b) { return Value(int(a.compare(b) > 0)); }},
     {">=", [](const Value &a, const Value &b) { return Value(int(a.compare(b) >= 0)); }}},
    {{"+", plus}, {"-", [](const Value &a, const Value &b) { return Value(a.number() - b.number()); }}},
    {{"*", [](const Value &a, const Value &b) { return Value(a.number() * b.number()); }}, {"/", quotient}},
};
// The place of the comparisons in the table above, where expression() accepts "not"; it has to
// follow when a level is added before them.
constexpr std::size_t comparisons = 2;
// Parsing and working out a formula nest as deep as it is long: a longer one would run out of stack.
constexpr qsizetype longestFormula = 200;

Function constant(const Value &value)
{
    return [value](const Scope &) { return value; };
}

class Parser
{
public:
    Parser(const QString &source, QStringList &names) : m_source(source), m_names(names)
    {
        // The order of the alternatives matters: "<=" has to be tried before the single character,
        // or it would come out as "<" and "=". A quote that is never closed falls through to the
        // single character, which operand() refuses.
        static const QRegularExpression token(R"("(\\.|[^"\\])*"|'(\\.|[^'\\])*'|[\w.]+|<>|<=|>=|\S)",
                                              QRegularExpression::UseUnicodePropertiesOption);
        for (const QRegularExpressionMatch &match : token.globalMatch(source))
            m_tokens << match.captured();
        if (m_tokens.size() > longestFormula)
            throw SyntaxError{QString("식이 너무 깁니다: %1개 낱말 중 %2개까지 됩니다")
                                  .arg(m_tokens.size())
                                  .arg(longestFormula)};
    }

    Function whole()
    {
        Function function = expression();
        require(m_tokens.isEmpty());
        return function;
    }

private:
    void require(bool isSound) const
    {
        if (!isSound)
            throw SyntaxError{"식을 읽을 수 없습니다: " + m_source};
    }

    bool take(const QString &token)
    {
        // value(0) is an empty string once the tokens are used up and so equals no token, which
        // spares the callers a check for the end.
        const bool isNext = m_tokens.value(0) == token;
        if (isNext)
            m_tokens.removeFirst();
        return isNext;
    }

    // Reads the operators of one level, taking its operands from the next, tighter one. In "1 + 2
    // * 3" level 3 reads 1, meets "+" and asks level 4 for the right side, which takes "2 * 3"
    // whole.
    Function expression(std::size_t level = 0)
    {
        if (level == operators.size())
            return operand();
        // The denial covers the comparison after it but stops before "and": "not a = b and c"
        // denies a = b and leaves c alone.
        if (level == comparisons && take("not"))
            return [denied = expression(level)](const Scope &s) { return Value(int(denied(s).isBlank())); };
        Function left = expression(level + 1);
        while (operators[level].contains(m_tokens.value(0))) {
            const Operation operation = operators[level].at(m_tokens.takeFirst());
            const Function right = expression(level + 1);
            // The closure copies the left side read so far, so operators group from the left: 10 -
            // 4 - 3 is (10 - 4) - 3 = 3. Both sides are worked out, even where the left one
            // settles an "or".
            left = [=](const Scope &scope) { return operation(left(scope), right(scope)); };
        }
        return left;
    }

    Function operand()
    {
        if (take("-"))
            return [figure = operand()](const Scope &scope) { return Value(-figure(scope).number()); };
        if (take("(")) {
            Function inner = expression();
            require(take(")"));
            return inner;
        }
        require(!m_tokens.isEmpty());
        const QString token = m_tokens.takeFirst();
        if (token.size() > 1 && (token[0] == u'"' || token[0] == u'\''))
            return constant(unquotedWord(token));
        if (const auto figure = Decimal::parse(token))
            return constant(*figure);
        require(token[0].isLetterOrNumber() || token[0] == u'_');
        if (take("("))
            return functionCall(token, arguments());
        // The row is read from the Scope when the closure runs, which lets sum() and its like move
        // it.
        m_names << token;
        return [token](const Scope &scope) { return scope.valueOf(token, scope.rows.current); };
    }

    std::vector<Function> arguments()
    {
        std::vector<Function> list;
        while (!take(")")) {
            // From the second argument on a comma has to come first. When the tokens run out
            // before the closing bracket, a require() throws, so the loop ends there too.
            require(list.empty() || take(","));
            list.push_back(expression());
        }
        return list;
    }

    QString m_source;
    QStringList &m_names;
    QStringList m_tokens;
};

} // namespace

Formula Formula::ofExpression(const QString &source)
{
    Formula formula;
    formula.m_source = source;
    formula.m_function = Parser(source, formula.m_names).whole();
    return formula;
}

Formula Formula::ofText(const QString &source)
{
    // In "{sum(price):999,999}" the first group gets sum(price) and the second the mask 999,999,
    // which has to begin with a 9. An opening brace that starts no such piece prints as it stands.
    static const QRegularExpression piece(R"(\{([^{}]*?)(?::(9[9,.]*))?\}|[^{]+|\{)");
    Formula formula;
    std::vector<std::pair<Function, Mask>> pieces;
    for (const QRegularExpressionMatch &match : piece.globalMatch(source)) {
        // Each pair of braces has a Parser of its own, so the limit on length counts per
        // expression, while the names gather in one list.
        pieces.emplace_back(match.hasCaptured(1) ? Parser(match.captured(1), formula.m_names).whole()
                                                 : constant(match.captured()),
                            match.captured(2));
    }
    formula.m_source = source;
    formula.m_isText = true;
    formula.m_function = [pieces](const Scope &scope) {
        QString text;
        for (const auto &[function, mask] : pieces)
            text += function(scope).text(mask);
        return Value(withoutTrailingBlanks(text));
    };
    return formula;
}

} // namespace jaje::printout
