#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QList>

class QCalendarWidget;

namespace jaje::theme {

constexpr QColor accent{0x1F, 0x4E, 0x79};
constexpr QColor background{0xF3, 0xF6, 0xFA};
constexpr QColor line{0xCF, 0xD8, 0xE3};
constexpr QColor text{0x1B, 0x26, 0x33};
constexpr QColor currentRow{255, 157, 255};

// The one light look of the whole program, with Korean standard buttons.
void apply();
// The family, or a Korean one that this machine has.
QFont font(const QString &family, int points, bool bold = false);
// icons/NAME.svg
QIcon icon(const QString &name);
// Every calendar of the program shows its holidays in the same red and the other days plain.
void paintHolidays(QCalendarWidget &calendar, const QList<Qt::DayOfWeek> &holidays);

} // namespace jaje::theme
