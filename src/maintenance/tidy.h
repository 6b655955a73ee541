#pragma once

#include "workstation/progress.h"

namespace jaje {

// The progress line of a packing run: how far it is, in whole percent right-aligned in four places.
QString packingMessage(int position, int count);

// Packs every table directly in DAT, in the directory's order, each in one save under its lock; the login
// log and the local staff list only count. A table that cannot be packed stays as it was, and the run goes
// on; the first such failure is thrown at the end.
void packTables(Books &books, Progress &progress);

// Deletes the index files of IDX, all or none; those beside their tables stay.
void removeIndexFiles(Books &books);
// Puts back the index files of a removal that a crash stopped half way.
void recoverIndexRemoval(Books &books);

} // namespace jaje
