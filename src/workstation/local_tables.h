#pragma once

#include "platform/dbase/dbase_file.h"
#include "workstation/books.h"

namespace jaje {

// The dBase tables of the start directory. Their columns are in schema/local.schema.
namespace local {
constexpr char mdesign[] = "MDBF/ASCON.dbf";
constexpr char SEO[] = "TDBF/SEO.dbf";
constexpr char 에셀[] = "DAT/에셀.dbf";
constexpr char staff[] = "TDBF/staff.dbf";
constexpr char kind3[] = "TDBF/kind3.dbf";
} // namespace local

// A change saved to the file is announced under the table's name.
inline DbaseFile localTable(Books &books, const char *table)
{
    return DbaseFile(books.path(table), [&books, table] { books.announce(table); });
}

} // namespace jaje
