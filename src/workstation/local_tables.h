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
constexpr char pp[] = "SDBF/PP.dbf";
constexpr char mwonga_RV[] = "DAT/MWONGA_RV.dbf";
constexpr char MAN[] = "SDBF/MAN.dbf";
constexpr char SANJI[] = "SDBF/SANJI.dbf";
constexpr char GORAE[] = "SDBF/GORAE.dbf";
constexpr char PYO1[] = "KDBF/PYO1.dbf";
constexpr char 송장[] = "DAT/송장.dbf";
constexpr char song[] = "DAT/song.dbf";
constexpr char sengsan[] = "DAT/SENGSAN.dbf";
constexpr char 생산_인원[] = "DAT/생산_인원.dbf";
constexpr char oil_inout[] = "DAT/oil_inout.dbf";
constexpr char 주유량[] = "DAT/주유량.dbf";
constexpr char wonga[] = "DAT/wonga.dbf";
constexpr char 원가[] = "DAT/원가.dbf";
constexpr char JEGO21_NUGE[] = "DAT/JEGO21_NUGE.dbf";
constexpr char drive[] = "TDBF/drive.dbf";
constexpr char JEGO330[] = "DAT/JEGO330.dbf";
} // namespace local

// A change saved to the file is announced under the table's name. Print settings stay free for whoever may
// only look, since a print keeps them.
inline DbaseFile localTable(Books &books, const char *table)
{
    return DbaseFile(
        books.path(table), [&books, table] { books.announce(table); },
        QString(table) == local::SEO ? std::nullopt : books.writeRefusal());
}

} // namespace jaje
