#pragma once

#include "workstation/books.h"

// The local staff table, which has no bearing on the login.
namespace jaje {

bool isStaffPassword(Books &books, const QString &name, const QString &password);
// False, and nothing stored, unless the old password is right.
bool changeStaffPassword(Books &books, const QString &name, const QString &old, const QString &fresh);
// The stored form of what was typed into a column of the staff list.
QString staffEntry(const QString &column, const QString &typed);

} // namespace jaje
