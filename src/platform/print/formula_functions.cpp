/*
 * Supplies the functions that a formula can call, from a table of names, argument counts and
 * computations. functionCall() checks the name and the count while the formula is being parsed and
 * returns a closure; when that runs, it wraps its arguments and the Scope in a Call, through which
 * the computation works out the arguments it needs.
 */
#include "platform/print/formula_functions.h"

#include "platform/print/statement.h"

#include <algorithm>
#include <map>

namespace jaje::printout {
namespace {

// The arguments of a call, each worked out only when it is asked for.
struct Call {
    const std::vector<Formula::Function> &arguments;
    const Scope &scope;

    Value operator[](int index) const
    {
        // An argument left out reads as a blank value, so "if" with two arguments gives blank when
        // its condition is blank.
        return index >= 0 && index < int(arguments.size()) ? arguments[index](scope) : Value();
    }
};

struct Definition {
    std::size_t fewestArguments;
    std::size_t mostArguments;
    Value (*compute)(const Call &);
};

Value total(const Call &call)
{
    Decimal sum;
    // A copy, because the caller's Scope must keep its current row. The argument is worked out
    // anew for each row of the span; an empty span gives 0.
    Scope each = call.scope;
    for (int row = each.rows.first; row < each.rows.end; ++row) {
        each.rows.current = row;
        sum += call.arguments[0](each).number();
    }
    return sum;
}

Value inRow(const Call &call, int row)
{
    Scope there = call.scope;
    there.rows.current = row;
    return call.arguments[0](there);
}

Value choice(const Call &call)
{
    const int index = call[0].integer();
    // The arguments after the index count from 1: choose(2, "a", "b") gives "b". Without the test
    // an index of 0 would return the index itself; one past the last argument gives blank.
    return index > 0 ? call[index] : Value();
}

Value roundedFigure(const Call &call)
{
    return call[0].number().rounded(std::clamp(call[1].integer(), 0, Decimal::maxPlaces));
}

Value middle(const Call &call)
{
    // Positions count from 1 in a layout and from 0 in QString: mid("ABCDE", 2, 3) becomes mid(1,
    // 3), "BCD".
    return call[0].text().mid(call[1].integer() - 1, call[2].integer());
}

const std::map<QString, Definition> definitions{
    {"sum", {1, 1, total}},
    {"count", {0, 0, [](const Call &c) { return Value(c.scope.rows.end - c.scope.rows.first); }}},
    {"first", {1, 1, [](const Call &c) { return inRow(c, c.scope.rows.first); }}},
    {"last", {1, 1, [](const Call &c) { return inRow(c, c.scope.rows.end - 1); }}},
    {"if", {2, 3, [](const Call &c) { return c[c[0].isBlank() ? 2 : 1]; }}},
    {"choose", {2, 99, choice}},
    {"round", {1, 2, roundedFigure}},
    {"number", {1, 1, [](const Call &c) { return Value(c[0].number()); }}},
    {"trim", {1, 1, [](const Call &c) { return Value(c[0].text().trimmed()); }}},
    {"mid", {3, 3, middle}},
    {"year", {1, 1, [](const Call &c) { return Value(c[0].date().year()); }}},
    {"month", {1, 1, [](const Call &c) { return Value(c[0].date().month()); }}},
    {"day", {1, 1, [](const Call &c) { return Value(c[0].date().day()); }}},
};

} // namespace

Formula::Function functionCall(const QString &name, const std::vector<Formula::Function> &arguments)
{
    const auto found = definitions.find(name.toLower());
    if (found == definitions.end())
        throw SyntaxError{"알 수 없는 함수입니다: " + name};
    const Definition definition = found->second;
    if (arguments.size() < definition.fewestArguments || arguments.size() > definition.mostArguments)
        throw SyntaxError{"함수에 준 값의 개수가 맞지 않습니다: " + name};
    // The closure owns copies of the definition and the arguments, so the reference in Call stays
    // valid while it computes.
    return [=](const Scope &scope) { return definition.compute({arguments, scope}); };
}

} // namespace jaje::printout
