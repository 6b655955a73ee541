/*
 * Reads figures out of texts and lays figures out as texts of a fixed width. Both readers take the
 * figure at the start of the text and ignore what follows it. They differ where that figure does
 * not parse: numericValue falls back to 0, typedFigure throws a Refusal.
 */
#include "platform/values/text.h"

#include "platform/values/failure.h"

namespace jaje {

QString withoutTrailingBlanks(QString text)
{
    qsizetype end = text.size();
    // Only the space character is cut; a tab or other white space ends the loop, although isBlank
    // trims it.
    while (end > 0 && text.at(end - 1) == u' ')
        --end;
    if (end < text.size())
        text.truncate(end);
    return text;
}

bool agree(QStringView a, QStringView b)
{
    return a.startsWith(b) || b.startsWith(a);
}

Decimal numericValue(QStringView text)
{
    text = text.trimmed();
    qsizetype end = text.startsWith(u'-') || text.startsWith(u'+') ? 1 : 0;
    const auto skipDigits = [&] {
        while (end < text.size() && text[end] >= u'0' && text[end] <= u'9')
            ++end;
    };
    skipDigits();
    if (end < text.size() && text[end] == u'.') {
        ++end;
        skipDigits();
    }
    return Decimal::parse(text.left(end)).value_or(0);
}

Decimal typedFigure(QStringView text)
{
    const auto isDigit = [&](qsizetype at) {
        return at >= 0 && at < text.size() && text[at] >= u'0' && text[at] <= u'9';
    };
    qsizetype at = 0;
    while (at < text.size() && text[at].isSpace())
        ++at;
    QString figure;
    if (at < text.size() && (text[at] == u'-' || text[at] == u'+'))
        figure += text[at++];
    bool hasDigits = false;
    bool hasPoint = false;
    for (; at < text.size(); ++at) {
        // A comma groups only between two digits and is then left out: "55,000원" gives 55000,
        // while "5,,0" stops at the first comma and gives 5.
        const bool groups = text[at] == u',' && isDigit(at - 1) && isDigit(at + 1);
        const bool isPoint = text[at] == u'.' && !hasPoint;
        if (!isDigit(at) && !groups && !isPoint)
            break;
        hasDigits = hasDigits || isDigit(at);
        hasPoint = hasPoint || isPoint;
        if (!groups)
            figure += text[at];
    }
    if (!hasDigits)
        return 0;
    if (const std::optional<Decimal> read = Decimal::parse(figure))
        return *read;
    throw Refusal(QString("숫자가 너무 큽니다: %1").arg(figure));
}

QString zeroPadded(qint64 number, int digits)
{
    // In 3 digits, 7 gives "007" and 1234 gives "234".
    return QString::number(number).rightJustified(digits, u'0').right(digits);
}

QString numberText(Decimal figure, int width, int places)
{
    // With width 8 and 2 places, 123456.78 needs 9 characters, so it is tried again with 1 place
    // and gives "123456.8".
    for (int shown = places; shown >= 0; --shown) {
        if (const QString text = figure.toString(shown); text.size() <= width) // a zero has no sign
            return text.rightJustified(width);
    }
    return QString(width, u'*');
}

} // namespace jaje
