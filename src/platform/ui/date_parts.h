#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

// Where the parts of a date text lie, and how the keys move between them and step them.
namespace jaje {

enum class DatePart { Year, Month, Day, Hour, Minute, Second };

struct PartSpan {
    DatePart part;
    int start;
    int length;
};

// What a shown text holds. A blank text (separators only) is the blank date.
struct DateReading {
    enum Kind { Date, Blank, YearZero, NoDate } kind;
    QDateTime value; // for Date
};

class DateLayout
{
public:
    static const DateLayout &date();     // yyyy.mm.dd
    static const DateLayout &dateTime(); // yyyy.mm.dd hh:mm:ss

    QString inputMask() const { return m_mask; }
    const PartSpan &span(DatePart part) const;

    // The part that Right arrow selects from caret p; none past the last part.
    std::optional<PartSpan> next(int p) const;
    // The part that Left arrow selects; none before the first. The last part is never chosen, so that
    // from the end of the text Left goes to the part before it.
    std::optional<PartSpan> previous(int p) const;
    // The part that the step keys change; a separator belongs to the part before it.
    const PartSpan &steppedAt(int p) const;
    // The part whose first character is at p, the first part excepted.
    std::optional<PartSpan> startingAt(int p) const;

    QString text(const QDateTime &value) const; // blank for the blank date
    DateReading read(QStringView shown) const;
    // yyyy.mm.dd, yyyy-mm-dd or yyyymmdd; with a time of day, where the layout has one, after a blank or T.
    std::optional<QDateTime> readPasted(QStringView text) const;

private:
    DateLayout(QString mask, QString format, std::vector<PartSpan> parts);

    QString m_mask;
    QString m_format;
    std::vector<PartSpan> m_parts;
};

// Without a time zone, so that steps of hours never meet a change of the clocks.
QDateTime naiveDateTime(QDate day, QTime time = QTime(0, 0));

// Year and month keep the day of the month, or take the last day of a shorter month. A blank value stays
// blank.
QDateTime stepped(const QDateTime &value, DatePart part, int by);

} // namespace jaje
