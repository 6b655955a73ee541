/*
 * Issues a statement by hand and deletes statements. Issuing builds a single line from the
 * statement's own data and hands it to registerStatement, so it takes the same way as a statement
 * made from sales. Deleting removes header and lines under one lock on the header table.
 */
#include "sales/statement_changes.h"

#include "workstation/data_access.h"
#include "workstation/numbering.h"

namespace jaje {

int issueByHand(Books &books, const NewStatement &statement)
{
    Table first({{"seri", Kind::Number},
                 {"d31_date", Kind::Date},
                 {"baldate", Kind::Date},
                 {"d11_code"},
                 {"d11_cname"},
                 {"d16_code"},
                 {"d16_cname"},
                 {"d52_yo"},
                 {"d31_qty", Kind::Number},
                 {"d31_pri", Kind::Number},
                 {"d31_amt", Kind::Number},
                 {"d31_vat", Kind::Number}});
    // Both dates are the issue date. Quantity, price, amount and tax exist as columns but get no
    // value here.
    first.append({{"seri", 1},
                  {"d31_date", statement.issued},
                  {"baldate", statement.issued},
                  {"d11_code", statement.customerCode},
                  {"d11_cname", statement.customerName},
                  {"d16_code", statement.siteCode},
                  {"d16_cname", statement.siteName},
                  {"d52_yo", statement.isReceipt ? "영수" : "청구"}});
    return registerStatement(books, statement, first);
}

void deleteStatement(Books &books, StatementKey statement)
{
    writeLocked(books, headerTable, [&] {
        // The serial is matched within its month, so a statement with the same serial in another
        // month stays.
        deleteRows(books, headerTable,
                   during("d31_wdate", monthOf(statement.month)) && Sql("d52_si = ?", {statement.serial}));
        // An empty table as replacement puts no new lines in.
        replaceLines(books, statement, Table());
    });
}

} // namespace jaje
