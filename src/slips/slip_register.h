#pragma once

#include "workstation/books.h"

// JEGO210: one row for each receipt or issue, numbered from 1 within its day and company.
namespace jaje {

constexpr char slipTable[] = "JEGO210";

// The day's highest number among the slips of the scope, plus 1. Call it in a transaction that has locked
// the table.
int nextSlipNumber(Books &books, QDate day, const Sql &scope);

// The company's slips of the day, every column, in the order of their numbers.
Table readSlips(Books &books, QDate day);
// The slips whose item name the trimmed text begins with; slips without an item name always pass.
Table ofItem(const Table &slips, const QString &itemName);
// Stores the entered columns as the day's next slip and returns its number. The other columns, K21_SERIAL
// among them, are those of the day's lowest-numbered slip. A slip needs a partner's and an item's name.
int registerSlip(Books &books, QDate day, const Record &entered);
// Both refuse when the slip has gone meanwhile.
void correctSlip(Books &books, QDate day, int number, const Record &entered);
void deleteSlip(Books &books, QDate day, int number);

// The lowest item code that the partner has ever delivered, to any company; empty if there is none.
QString defaultItemCode(Books &books, const QString &partnerCode);

} // namespace jaje
