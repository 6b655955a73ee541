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

Table readPartners(Workstation &ws)
{
    return readRows(ws, partnerTable).orderBy({"k2_code"});
}

QString registerPartner(Workstation &ws, const Table &listed, const Record &entered)
{
    return insertUnderNextCode(ws, partnerTable, "k2_code", {}, [&](const QString &code) {
        return listed.blankRecord().with(entered).with({{"k2_code", code}, {"K2_MISU00", 0}});
    });
}

int changePartner(Workstation &ws, const QString &code, const Record &entered)
{
    return updateRows(ws, partnerTable, entered, partnerOf(code));
}

int deletePartner(Workstation &ws, const QString &code)
{
    return deleteRows(ws, partnerTable, partnerOf(code));
}

} // namespace jaje
