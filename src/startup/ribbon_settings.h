#pragma once

#include <QList>
#include <QString>

namespace jaje {

// What the main window draws with; one for each run of the main program.
struct RibbonSettings {
    Qt::DayOfWeek firstDayOfWeek = Qt::Monday;
    QList<Qt::DayOfWeek> holidays{Qt::Saturday, Qt::Sunday};
    // Names the caption file lng/<language>.lng, whose section [Text] may translate a caption by its id.
    QString language = "Español";
};

} // namespace jaje
