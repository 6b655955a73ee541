#pragma once

#include "../ledgers/books.h"

// The books of the ledgers, with two suppliers of one name, vehicles and payments besides " 대한상사 ".
namespace jaje::books {

void storePurchases(Office &office);

inline const QString cement = "01010001";
inline const QString sand = "01020002";
inline const QString fineSand = "01020003";

} // namespace jaje::books
