/*
 * Answers the three lookups of the quotation form with filtered and sorted tables. Each function
 * reads a few columns of the whole table and filters the rows in memory, so the matching rules
 * stand here and not in the SQL. The site search reads the customers first, since they limit which
 * sites are offered and also supply the customer's name.
 */
#include "sales/quotation_searches.h"

#include "platform/values/text.h"
#include "sales/statements.h"
#include "workstation/data_access.h"

#include <QSet>

namespace jaje {

Table customersForQuotation(Books &books, const QString &text)
{
    return readRows(books, customerTable, {}, "d11_code, d11_cname")
        .where(contains("d11_cname", text.trimmed()))
        .orderBy({"d11_cname"});
}

Table sitesForQuotation(Books &books, const QString &customerCode, const QString &text)
{
    const Table customers = readRows(books, customerTable, {}, "d11_code, d11_cname");
    // A site whose customer isn't in the customer table is left out, even for a blank customer
    // code, so the name looked up below has a customer to come from. This test compares codes
    // untrimmed, the one with the given code trimmed.
    QSet<QString> known;
    for (const TableRow customer : customers)
        known.insert(customer["d11_code"].text());
    const QString code = customerCode.trimmed();
    const QString sought = text.trimmed();
    const Table sites = readRows(books, siteTable, {}, "d11_code, d16_code, d16_cname")
                            .where(holds("d11_code",
                                         [&](const Value &own) {
                                             return known.contains(own.text()) &&
                                                    (code.isEmpty() || agree(own.text().trimmed(), code));
                                         }) &&
                                   contains("d16_cname", sought))
                            .with({{"d11_cname", lookedUp("d11_code", customers, "d11_code", "d11_cname")}})
                            .select({"d11_code", "d11_cname", "d16_code", "d16_cname"});
    return sites.orderBy(sought.isEmpty() ? QStringList{"d11_code", "d16_code"}
                                          : QStringList{"d11_cname", "d16_cname"});
}

Table specificationsNamed(Books &books, const QString &text)
{
    return readRows(books, specificationTable, {}, "d14_code, d14_name")
        .where(contains("d14_name", text.trimmed()))
        .orderBy({"d14_name", "d14_code"});
}

} // namespace jaje
