#pragma once

#include "support/office.h"

// What the runs of several workstations at once share.
namespace jaje {

// Where the start directory of a run lies: in memory, where there is such a folder, for a commit to wait for
// no disk. The runs prove the locks, not the disk.
QString memoryFolder();

// Statements 1 to 10 of the month issued to customer 100001, each of a class 1 line of 1 at 50,000 and a
// second of 2, for two correctors ("c1" and "c2") to correct at once.
constexpr int statementsToCorrect = 10;
void storeStatementsToCorrect(Office &office, QDate issued);

} // namespace jaje
