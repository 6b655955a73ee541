/*
 * Reads and writes the partner table for the partner screen; new rows get their code from
 * insertUnderNextCode(), while changes and deletions select by code.
 */
#include "masters/partner_master.h"

#include "masters/master_codes.h"
#include "workstation/data_access.h"

namespace jaje {
namespace {

Sql partnerOf(const QString &code)
{
    return {"k2_code = ?", {code}};
}

} // namespace

Table readPartners(Books &books)
{
    return readRows(books, partnerTable).orderBy({"k2_code"});
}

QString registerPartner(Books &books, const Table &listed, const Record &entered)
{
    // The empty condition leaves the numbering unrestricted, so one run of codes serves the whole
    // table.
    return insertUnderNextCode(books, partnerTable, "k2_code", {}, [&](const QString &code) {
        return listed.blankRecord().with(entered).with({{"k2_code", code}, {"K2_MISU00", 0}});
    });
}

int changePartner(Books &books, const QString &code, const Record &entered)
{
    // The count is 0 when no partner has this code, for instance after another workstation deleted
    // it.
    return updateRows(books, partnerTable, entered, partnerOf(code));
}

int deletePartner(Books &books, const QString &code)
{
    return deleteRows(books, partnerTable, partnerOf(code));
}

} // namespace jaje
