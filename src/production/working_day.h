#pragma once

#include <QDate>

namespace jaje {

// A production screen whose working day (ssdate) a window that it opened may move, as the shipment import
// does to the day it imported.
class WorkingDay
{
public:
    virtual void setWorkingDay(QDate day) = 0;

protected:
    ~WorkingDay() = default;
};

} // namespace jaje
