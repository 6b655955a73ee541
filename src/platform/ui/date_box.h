#pragma once

#include "platform/values/dates.h"

#include <QLineEdit>

namespace jaje {

// Holds a date, today's at first, that is edited part by part or picked from a calendar.
// It cannot be left while its text is no calendar date.
class DateBox : public QLineEdit
{
public:
    DateBox(const QString &name, Clock clock);

    QDate value() const;
    void setValue(QDate date);
};

} // namespace jaje
