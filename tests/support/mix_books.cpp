/*
 * Adds one row to a local table that numbers sixteen fields from 11 on: g1 gets 11, g2 12 and adm3
 * 26.
 */
#include "support/mix_books.h"

#include "workstation/local_tables.h"

namespace jaje {

void storeColumnMap(Books &books)
{
    localTable(books, local::pp).change([](DbaseTable &map) {
        Record positions;
        int position = 11;
        for (const char *field : {"g1", "g2", "g3", "g4", "sand", "sand2", "sand3", "cement", "cement2",
                                  "cement3", "water", "water2", "adm", "adm1", "adm2", "adm3"})
            positions.set(field, position++);
        map.append(positions);
    });
}

} // namespace jaje
