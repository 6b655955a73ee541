#pragma once

#include "platform/values/decimal.h"

namespace jaje {

// A picture of a figure such as "999,999.99". The empty mask shows a figure as it is.
class Mask
{
public:
    Mask() = default;
    Mask(const QString &picture);
    Mask(const char *picture) : Mask(QString(picture)) {}

    bool isEmpty() const { return m_picture.isEmpty(); }
    const QString &picture() const { return m_picture; }
    int wholeDigits() const { return m_wholeDigits; }
    int places() const { return m_places; }

    // Whether a figure can be typed into the picture: no more whole digits or places than it has.
    bool holds(Decimal figure) const
    {
        return isEmpty() || (figure.wholeDigits() <= m_wholeDigits && figure.rounded(m_places) == figure);
    }
    // A figure too large for the mask keeps all its digits.
    QString format(Decimal figure) const;
    // The same, right-aligned in the picture's width.
    QString padded(Decimal figure) const;

private:
    QString m_picture;
    int m_wholeDigits = 0;
    int m_places = 0;
};

} // namespace jaje
