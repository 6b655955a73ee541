#pragma once

#include "platform/sql/data_source.h"

namespace jaje {

// con_car: takes the weighings of the day with flag "1" from the truck scale's table tb_계량 into the table
// DAT/carinfom of the quality work folder, replacing an earlier day's; a day without any removes it, so
// that its absence means no weighings. A data source that cannot be reached, or a statement that fails,
// leaves it as it was and throws. Returns how many weighings it holds.
int con_car(const DataSource &source, const QString &workFolder, QDate ddate);

// The table that con_car leaves.
QString carinfomFile(const QString &workFolder);

// Returns once the seconds have passed, by a clock that midnight does not turn back; nothing else
// happens on this thread meanwhile.
void delay_time(int seconds);

} // namespace jaje
