#pragma once

#include "platform/values/decimal.h"

#include <QString>

namespace jaje {

QString withoutTrailingBlanks(QString text);
inline bool isBlank(QStringView text)
{
    return text.trimmed().isEmpty();
}

// Equal as far as the shorter text reaches, so that a code prefix agrees with every code it begins.
bool agree(QStringView a, QStringView b);

// The figure with which a text begins: 1 for "01" and "1호", 0 for "가".
Decimal numericValue(QStringView text);
// The same for a figure typed by hand, whose digits may be grouped: 55000 for " 55,000원".
Decimal typedFigure(QStringView text);

// The number in exactly so many digits: padded with zeros, or cut from the right.
QString zeroPadded(qint64 number, int digits);

// The figure rounded to so many decimals and right-aligned in a text of this width. Where it does not fit,
// it is rounded afresh to fewer decimals; where even the whole part does not fit, the text is all asterisks.
QString numberText(Decimal figure, int width, int places);

} // namespace jaje
