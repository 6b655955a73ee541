/*
 * Cuts periods into parts and turns dates into text and back by fixed character positions.
 */
#include "platform/values/dates.h"

#include <algorithm>

namespace jaje {

Period monthOf(QDate day)
{
    return {QDate(day.year(), day.month(), 1), QDate(day.year(), day.month(), day.daysInMonth())};
}

std::vector<Period> inParts(Period period, int most, int leastDays)
{
    // A blank last day sorts before the first, so such a period also comes back whole.
    if (!period.first.isValid() || period.last < period.first)
        return {period};
    const qint64 days = period.first.daysTo(period.last) + 1;
    // Both lower bounds of 1 keep the division and the clamp valid. 31 days with leastDays 10 and
    // most 5 make 3 parts.
    const qint64 parts = std::clamp<qint64>(days / std::max(leastDays, 1), 1, std::max(most, 1));
    std::vector<Period> cut;
    QDate first = period.first;
    for (qint64 part = 1; part <= parts; ++part) {
        // Multiplying before dividing spreads the remainder: 31 days in 3 parts end on days 10, 20
        // and 31.
        const QDate last = part == parts ? period.last : period.first.addDays(days * part / parts - 1);
        cut.push_back({first, last});
        first = last.addDays(1);
    }
    return cut;
}

QString dateText(QDate date)
{
    return date.isValid() ? QString::asprintf("%04d.%02d.%02d", date.year(), date.month(), date.day())
                          : QString();
}

QString isoDate(QDate date)
{
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    if (!date.isValid() || year < 0 || year > 9999)
        return date.toString(Qt::ISODate);
    QString text(10, u'-');
    // Fills from the right, so put(5, 2, 7) writes 7 and then 0; the dashes at 4 and 7 stay.
    const auto put = [&text](int at, int digits, int figure) {
        for (int place = at + digits - 1; place >= at; --place, figure /= 10)
            text[place] = QChar(u'0' + figure % 10);
    };
    put(0, 4, year);
    put(5, 2, month);
    put(8, 2, day);
    return text;
}

QDate dateFromText(QStringView text)
{
    text = text.trimmed();
    const auto part = [text](qsizetype from, qsizetype length) { return text.mid(from, length).toInt(); };
    if (text.isEmpty() || !text.front().isDigit())
        return {};
    // A part that is not a number reads as 0, which no valid date has, so the result is blank.
    if (text.size() == 8)
        return {part(0, 4), part(4, 2), part(6, 2)};
    // The eleventh character must not be a digit, or 2024-01-155 would pass as the 15th.
    const bool endsAfterDay = text.size() == 10 || (text.size() > 10 && !text[10].isDigit());
    if (endsAfterDay && !text[4].isDigit() && text[7] == text[4])
        return {part(0, 4), part(5, 2), part(8, 2)};
    return {};
}

} // namespace jaje
