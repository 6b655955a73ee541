#pragma once

#include "workstation/books.h"

// 전년이월데이타생성1: the firm's sales and collections before the year of a period, kept as two dBase
// files of the start directory named after that year, and the year's rows before the period.
namespace jaje {

struct YearSnapshot {
    QString salesFile;      // Temp/pdrt31<yyyy>.dbf
    QString collectionFile; // Temp/pdrt32<yyyy>.dbf
    Table 전월k31;          // the sales from 1 January up to the day before the period
    Table 전월k32;          // the collections of the same days
};

// Every column of pdrt310 and pdrt320 from the first-use date to the end of the year before start_date's
// goes to the files, their first row stamped with start_date in order_no; a span without rows gives one
// stamped row. Everything is read before anything is written, so that a failed read leaves the year's
// earlier files as they were; the two files change together or not at all.
YearSnapshot 전년이월데이타생성1(Books &books, QDate start_date, QDate ssday);
// Finishes the snapshot of a run that was stopped once both its files were written, or undoes it before.
void finishStopped(Books &books);

} // namespace jaje
