#pragma once

#include "workstation/books.h"

namespace jaje {

// The older local system's slips of a month, T21_<yy><mm> under the shared drive's DAT.
QString monthlySlipFile(const QString &sharedDataFolder, int year, int month);

// The monthly tables of every month from the first day's to the last day's that has one, in calendar order.
std::vector<Table> monthlyTables(const QString &sharedDataFolder, QDate first, QDate last);

// One of the eleven orderings of a month's slips: the tag's name and the rows in its order.
struct SlipTag {
    QString name;
    std::vector<int> rows;
};

// The tags "T21" + yy + mm + A … K in that order, each ordering the rows by its key: the date as yyyy.mm.dd,
// the slip number right-aligned in 5 and the line number in 2, codes and names as stored, all joined.
// They are held here: no index file is written. A table without the slip columns is a Failure.
std::vector<SlipTag> f_db210(const Table &month, const QString &yy, const QString &mm);

// Rebuilds the cumulative file JEGO21_NUGE of the start directory from the monthly tables of every month
// from the first date's to the last date's, whole months in calendar order; a month without its table is
// passed by. Returns how many slips it holds.
int nuge_input(Books &books, const QString &sharedDataFolder, QDate S_DATE, QDate L_DATE);

} // namespace jaje
