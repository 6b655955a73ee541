#pragma once

#include "startup/menu.h"
#include "startup/ribbon_settings.h"

#include <QScrollArea>

class QCalendarWidget;
class QLabel;

namespace jaje {

// scrollcontainer1: the month calendar and the shortcuts "영업 자료 조회" of the side panel.
class WorkChoicePanel : public QScrollArea
{
public:
    WorkChoicePanel(Workstation &ws, const Catalogue &screens, const RibbonSettings &settings,
                    const std::function<QString(const QString &id, const QString &caption)> &translate);

    // Marks today anew; called by the main window's clock.
    void showToday();

private:
    QWidget *calendar(const RibbonSettings &settings);

    Workstation &ws;
    QCalendarWidget *m_calendar = nullptr;
    QLabel *m_today = nullptr;
    QDate m_marked;
};

} // namespace jaje
