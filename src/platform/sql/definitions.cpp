/*
 * Brings a value into the form a column can hold, or throws where it does not fit. Texts lose
 * their trailing blanks before they are measured, and figures are rounded before their digits are
 * counted.
 */
#include "platform/sql/definitions.h"

#include "platform/values/cp949.h"
#include "platform/values/failure.h"
#include "platform/values/record.h"
#include "platform/values/text.h"

#include <algorithm>

namespace jaje {
namespace {

QString fittedText(const QString &text, const ColumnDefinition &column)
{
    // In a CP949 column a Hangul syllable counts as two bytes, so "가나" has length 4 there and 2
    // elsewhere.
    const qsizetype length = column.isCp949 ? cp949::encodeOrRefuse(text).size() : text.size();
    if (column.width > 0 && length > column.width)
        throw textTooLong(text, column.width, column.isCp949);
    return text;
}

Decimal fittedFigure(Decimal figure, const ColumnDefinition &column)
{
    if (column.places < 0)
        return figure;
    figure = figure.rounded(std::min(column.places, Decimal::maxPlaces));
    // With width 5 and 2 places, three whole digits fit. 999.999 is first rounded to 1000.00 and
    // then refused for its four.
    if (column.width > 0 && figure.wholeDigits() > column.width - column.places)
        throw figureTooLarge(figure.toString(), column.width - column.places);
    return figure;
}

} // namespace

const ColumnDefinition *findColumn(const std::vector<ColumnDefinition> &columns, QStringView name)
{
    // The pointer leads into the caller's vector and holds until that changes.
    const auto found = std::ranges::find_if(columns, [&](const auto &c) { return sameName(c.name, name); });
    return found == columns.end() ? nullptr : &*found;
}

Value fitted(const Value &value, const ColumnDefinition &column)
{
    if (column.kind == Kind::Text)
        return fittedText(withoutTrailingBlanks(value.text()), column);
    if (column.kind == Kind::Number && !value.isNothing())
        return fittedFigure(value.number(), column);
    return value.as(column.kind);
}

} // namespace jaje
