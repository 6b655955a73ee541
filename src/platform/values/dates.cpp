#include "platform/values/dates.h"

namespace jaje {

Period monthOf(QDate day)
{
    return {QDate(day.year(), day.month(), 1), QDate(day.year(), day.month(), day.daysInMonth())};
}

QString dateText(QDate date)
{
    return date.isValid() ? QString::asprintf("%04d.%02d.%02d", date.year(), date.month(), date.day())
                          : QString();
}

QDate dateFromText(QStringView text)
{
    text = text.trimmed();
    const auto part = [text](qsizetype from, qsizetype length) { return text.mid(from, length).toInt(); };
    if (text.isEmpty() || !text.front().isDigit())
        return {};
    if (text.size() == 8)
        return {part(0, 4), part(4, 2), part(6, 2)};
    const bool endsAfterDay = text.size() == 10 || (text.size() > 10 && !text[10].isDigit());
    if (endsAfterDay && !text[4].isDigit() && text[7] == text[4])
        return {part(0, 4), part(5, 2), part(8, 2)};
    return {};
}

} // namespace jaje
