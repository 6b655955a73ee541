#pragma once

#include "frame/screen.h"

class QLabel;

namespace jaje {

class DateBox;
class TextBox;

// 출하: a past day's deliveries of the older shipping database, fetched when the day is left, and imported
// as new documents of the production log, one per mix. The production screen that opened it then works on
// the imported day.
class 출하 : public Screen
{
public:
    출하(Workstation &workstation, QWidget *parent);

private:
    void fetch();
    bool takeSeries();
    void importDay();
    QString designsFile() const;

    DateBox *m_day;
    TextBox *m_series;
    QLabel *m_message;
    QDate ddate1;
    int BBDATE1 = 0; // 1 while a fetched day waits to be imported
};

} // namespace jaje
