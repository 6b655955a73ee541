#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <functional>
#include <vector>

namespace jaje {

using Clock = std::function<QDateTime()>;

// Both days belong to the period. A blank date comes before every other.
struct Period {
    QDate first;
    QDate last;

    bool contains(QDate day) const { return first <= day && day <= last; }
};

Period monthOf(QDate day);

// The period cut into consecutive parts of at least so many days each, at most so many parts; a period
// without a first day stays whole.
std::vector<Period> inParts(Period period, int most, int leastDays);

// yyyy.mm.dd; empty for a blank date.
QString dateText(QDate date);
// yyyy-mm-dd, as the servers take a date in a text; empty for a blank date. Written digit by digit, since a
// run of inserts binds thousands.
QString isoDate(QDate date);
// Reads yyyy.mm.dd, yyyy-mm-dd (a time may follow) and yyyymmdd; anything else is the blank date.
QDate dateFromText(QStringView text);

} // namespace jaje
