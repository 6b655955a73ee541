/*
 * Counts the 9s on each side of the picture's point and formats figures by them.
 */
#include "platform/values/mask.h"

#include <algorithm>

namespace jaje {

Mask::Mask(const QString &picture) : m_picture(picture.trimmed())
{
    m_wholeDigits = int(m_picture.section(u'.', 0, 0).count(u'9'));
    m_places = std::min(int(m_picture.section(u'.', 1).count(u'9')), Decimal::maxPlaces);
}

QString Mask::format(Decimal figure) const
{
    if (isEmpty())
        return figure.toString();
    QString text = figure.toString(m_places);
    if (m_picture.contains(u',')) {
        const qsizetype firstDigit = text.startsWith(u'-') ? 1 : 0;
        const qsizetype wholeEnd = text.size() - (m_places > 0 ? m_places + 1 : 0);
        // Working from the right keeps earlier positions valid: 1234567.89 gets commas at 4 and 1.
        // Stopping at the first digit avoids "-,123".
        for (qsizetype at = wholeEnd - 3; at > firstDigit; at -= 3)
            text.insert(at, u',');
    }
    return text;
}

QString Mask::padded(Decimal figure) const
{
    // Text wider than the picture is not cut.
    return format(figure).rightJustified(m_picture.size());
}

} // namespace jaje
