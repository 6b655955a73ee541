/*
 * Cuts one colon-separated text into column entries and derives from them the outputs of a
 * grouping and the grid columns of a view. The constructor checks and splits the text once;
 * outputs() and columns() then only read the stored entries. A malformed text therefore fails on
 * construction, an empty sum only when outputs() is called.
 */
#include "frame/column_spec.h"

#include "platform/values/failure.h"

#include <QRegularExpression>

namespace jaje {
namespace {

constexpr int fieldsPerEntry = 11;

// Folds the terms from left to right: "A - B + C" becomes (A - B) + C, and a leading minus
// subtracts from zero. Without a single term there is nothing to return, so it throws.
Expr termsOf(const QString &sum)
{
    static const QRegularExpression term(R"(([+-]?)\s*([^+\-\s]+)\s*)");
    std::optional<Expr> total;
    for (const QRegularExpressionMatch &match : term.globalMatch(sum)) {
        const Expr column = col(match.captured(2));
        if (!total)
            total = match.captured(1) == "-" ? Expr(0) - column : column;
        else
            total = match.captured(1) == "-" ? *total - column : *total + column;
    }
    if (!total)
        throw Failure(Fault::Internal, "빈 합계입니다.", sum);
    return *total;
}

Output outputOf(const ColumnSpec::Entry &entry)
{
    static const QRegularExpression summed(R"(^\s*sum\((.*)\)\s*$)",
                                           QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = summed.match(entry.source);
    if (match.hasMatch())
        return sum(entry.target, termsOf(match.captured(1)));
    return {entry.target, entry.source.trimmed()};
}

} // namespace

QString cut_off(const QString &text, int n)
{
    // Pieces count from zero and the leading colon makes piece 0 empty, so field 1 is piece 1.
    // Past the last piece the result is empty.
    return text.section(':', n, n);
}

ColumnSpec::ColumnSpec(const QString &text)
{
    // One leading colon plus eleven for each entry: 12 colons make one entry, 23 make two, a lone
    // ":" makes none.
    const int colons = int(text.count(':'));
    if (!text.startsWith(':') || (colons - 1) % fieldsPerEntry != 0)
        throw Failure(Fault::Internal, "열 설명이 잘못되었습니다.", text);
    for (int first = 1; first + fieldsPerEntry <= colons; first += fieldsPerEntry) {
        const auto field = [&](int k) { return cut_off(text, first + k - 1); };
        m_entries.push_back({.source = field(1),
                             .target = field(2),
                             .mask = field(3).trimmed(),
                             .width = field(4).toInt(),
                             .caption = field(5).trimmed(),
                             .right = field(6).trimmed() == "1",
                             .views = field(11).trimmed()});
    }
}

Outputs ColumnSpec::outputs() const
{
    Outputs outputs;
    for (const Entry &entry : m_entries)
        outputs.push_back(outputOf(entry));
    return outputs;
}

std::vector<GridColumn> ColumnSpec::columns(int view) const
{
    std::vector<GridColumn> columns;
    for (const Entry &entry : m_entries) {
        // Matched as text: "13" shows the column in views 1 and 3, so a view number must stay a
        // single digit.
        if (!entry.views.contains(QString::number(view)))
            continue;
        // Tests the columns shown so far, not the entries: when the first entry is hidden, the
        // next one shown is the column without typing.
        columns.push_back({.caption = entry.caption,
                           .source = entry.target,
                           .mask = entry.mask,
                           .typed = !columns.empty(),
                           .alignment = entry.right ? Qt::AlignRight : Qt::AlignLeft});
    }
    return columns;
}

} // namespace jaje
