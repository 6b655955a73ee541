#include "sales/customers.h"

#include "sales/statements.h"
#include "workstation/data_access.h"

namespace jaje {

Table customersByCode(Books &books, const QString &text)
{
    // The server's match may ignore the letter case (SQLite, most SQL Server collations); the list does not.
    const QString sought = text.trimmed();
    return readRows(books, customerTable, containing("d11_code", sought), "d11_code, d11_cname")
        .where(contains("d11_code", sought));
}

Table customersByName(Books &books, const QString &text)
{
    return readRows(books, customerTable, containing("d11_cname", text.trimmed()),
                    "d11_code, d11_cname, D11_tel, D11_fax, D11_hp");
}

Table sitesNamed(Books &books, const QString &customerCode, const QString &text)
{
    return readRows(books, siteTable,
                    Sql("d11_code = ?", {customerCode.trimmed()}) && containing("d16_cname", text.trimmed()),
                    "d16_code, d16_cname");
}

} // namespace jaje
