#pragma once

#include "platform/dbase/dbase_file.h"
#include "workstation/workstation.h"

namespace jaje {

// The dBase tables of the start directory. Their columns are in schema/local.schema.
namespace local {
constexpr char mdesign[] = "MDBF/ASCON.dbf";
constexpr char SEO[] = "TDBF/SEO.dbf";
constexpr char 에셀[] = "DAT/에셀.dbf";
constexpr char staff[] = "TDBF/staff.dbf";
constexpr char kind3[] = "TDBF/kind3.dbf";
} // namespace local

inline DbaseFile localTable(const Workstation &ws, const char *table)
{
    return DbaseFile(ws.path(table));
}

} // namespace jaje
