#pragma once

#include "workstation/progress.h"

namespace jaje {

// The year that a closing started on this day closes: this year from July on, else the year before.
int closedYear(QDate today);

// Who closed a year, and when.
struct Closing {
    int year = 0;
    QDate day;
    QString by;
    QString workstation;
};

// The closings recorded beside the tables of the folder.
std::vector<Closing> closingsIn(const QString &folder);

// Closes the year on the local item and partner tables of the folder: the year's movements go into the
// items' opening quantities and the partners' opening amounts, and the months start again at zero. Refused
// for a year closed already. Both tables change together with the record of the closing, or neither does;
// the folder 년마감_<year> beside them keeps them as they were.
void closeYear(Books &books, Progress &progress, const QString &folder, const Closing &closing);

// Undoes a closing that a crash stopped half way, and names what it undid.
QStringList rollBackUnfinishedClosings(const QString &folder);

} // namespace jaje
