/*
 * Describes a date text as a list of spans and derives moving, stepping, writing and reading from
 * it. Spans stand in text order, and their positions must agree with both the mask and the format,
 * or read() would not get back what text() wrote. Positions count from 0 and include the
 * separators. Below the layouts, stepped() does the calendar arithmetic on values that
 * naiveDateTime() has built.
 */
#include "platform/ui/date_parts.h"

#include "platform/values/dates.h"

#include <QTimeZone>

#include <algorithm>

namespace jaje {

DateLayout::DateLayout(QString mask, QString format, std::vector<PartSpan> parts)
    : m_mask(std::move(mask)), m_format(std::move(format)), m_parts(std::move(parts))
{
}

const DateLayout &DateLayout::date()
{
    // Static, because the boxes keep a reference to their layout.
    static const DateLayout layout("0000.00.00", "yyyy.MM.dd",
                                   {{DatePart::Year, 0, 4}, {DatePart::Month, 5, 2}, {DatePart::Day, 8, 2}});
    return layout;
}

const DateLayout &DateLayout::dateTime()
{
    static const DateLayout layout("0000.00.00 00:00:00", "yyyy.MM.dd HH:mm:ss",
                                   {{DatePart::Year, 0, 4},
                                    {DatePart::Month, 5, 2},
                                    {DatePart::Day, 8, 2},
                                    {DatePart::Hour, 11, 2},
                                    {DatePart::Minute, 14, 2},
                                    {DatePart::Second, 17, 2}});
    return layout;
}

const PartSpan &DateLayout::span(DatePart part) const
{
    // The part must be one the layout has: the date layout has no Hour, and the result is not
    // checked.
    return *std::ranges::find(m_parts, part, &PartSpan::part);
}

std::optional<PartSpan> DateLayout::next(int p) const
{
    for (const PartSpan &span : m_parts) {
        // Strictly greater, so a caret anywhere in the month, 5 or 6, leads to the day at 8.
        if (span.start > p)
            return span;
    }
    return std::nullopt;
}

std::optional<PartSpan> DateLayout::previous(int p) const
{
    // In the date layout, caret 10 gives the month, since 5 + 2 <= 10; caret 5 gives the year;
    // caret 2 gives none.
    for (auto span = m_parts.rbegin() + 1; span != m_parts.rend(); ++span) {
        if (span->start + span->length <= p)
            return *span;
    }
    return std::nullopt;
}

const PartSpan &DateLayout::steppedAt(int p) const
{
    // Searched from the end: at caret 7, the separator after the month, the day starts too late
    // and the month is found. The first part starts at 0, so one is found for any caret.
    return *std::find_if(m_parts.rbegin(), m_parts.rend(),
                         [p](const PartSpan &span) { return span.start <= p; });
}

std::optional<PartSpan> DateLayout::startingAt(int p) const
{
    const auto found = std::find_if(m_parts.begin() + 1, m_parts.end(),
                                    [p](const PartSpan &span) { return span.start == p; });
    return found == m_parts.end() ? std::nullopt : std::optional(*found);
}

QString DateLayout::text(const QDateTime &value) const
{
    return value.isValid() ? value.toString(m_format) : QString();
}

DateReading DateLayout::read(QStringView shown) const
{
    // Indexed by DatePart; parts the layout lacks stay 0, so a date alone reads as midnight.
    int numbers[6] = {0, 0, 0, 0, 0, 0};
    bool isBlank = true;
    bool isWhole = true;
    for (const PartSpan &span : m_parts) {
        const QStringView digits = shown.mid(span.start, span.length);
        const bool isFull =
            digits.size() == span.length && std::ranges::all_of(digits, [](QChar c) { return c.isDigit(); });
        isBlank = isBlank && digits.trimmed().isEmpty();
        isWhole = isWhole && isFull;
        numbers[int(span.part)] = isFull ? digits.toInt() : 0;
    }
    // Tested before isWhole, as a blank text is not whole either.
    if (isBlank)
        return {DateReading::Blank, {}};
    if (!isWhole)
        return {DateReading::NoDate, {}};
    const auto [year, month, day, hour, minute, second] = numbers;
    // QDate has no year 0, so without this test the case would end up as NoDate.
    if (year == 0)
        return {DateReading::YearZero, {}};
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    if (!date.isValid() || !time.isValid())
        return {DateReading::NoDate, {}};
    return {DateReading::Date, naiveDateTime(date, time)};
}

std::optional<QDateTime> DateLayout::readPasted(QStringView text) const
{
    text = text.trimmed();
    const QDate day = dateFromText(text);
    if (!day.isValid())
        return std::nullopt;
    const bool hasTime = m_parts.size() > 3;
    const QStringView clock = text.size() > 10 ? text.mid(11).trimmed() : QStringView();
    if (!hasTime || clock.isEmpty())
        return naiveDateTime(day);
    // Seconds may be absent: 14:30 fails here and is read by the shorter format.
    QTime time = QTime::fromString(clock.toString(), "HH:mm:ss");
    if (!time.isValid())
        time = QTime::fromString(clock.toString(), "HH:mm");
    // An unreadable time refuses the whole text instead of pasting the day at midnight.
    return time.isValid() ? std::optional(naiveDateTime(day, time)) : std::nullopt;
}

QDateTime naiveDateTime(QDate day, QTime time)
{
    return QDateTime(day, time, QTimeZone::utc());
}

QDateTime stepped(const QDateTime &value, DatePart part, int by)
{
    if (!value.isValid())
        return value;
    switch (part) {
    case DatePart::Year:
        return value.addMonths(12 * by);
    case DatePart::Month:
        // 2024.01.31 goes to 2024.02.29, and a step back then gives 2024.01.29, not the 31st.
        return value.addMonths(by);
    case DatePart::Day:
        return value.addDays(by);
    case DatePart::Hour:
        // Carries into the day: an hour after 23:30 is 00:30 on the next date.
        return value.addSecs(3600LL * by);
    case DatePart::Minute:
        return value.addSecs(60LL * by);
    case DatePart::Second:
        return value.addSecs(by);
    }
    return value;
}

} // namespace jaje
