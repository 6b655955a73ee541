/*
 * Builds the query for slip lines and the conditions and figures that reports combine with it. The
 * conditions run on the server, while the receipt and issue expressions are evaluated on the rows
 * read, so the caller must name the columns they use.
 */
#include "slips/slip_lines.h"

#include "platform/values/text.h"
#include "workstation/company_scope.h"
#include "workstation/data_access.h"

namespace jaje {

Table readSlipLines(Books &books, Period period, const Sql &condition, const QString &columns, Place place)
{
    const Sql wanted = 법인구분_swhere(books) && during("K21_DATE", period) && condition;
    return readRows(books, "JEGO210", wanted, Sql("K21_DATE, K21_SLIPNO, " + columns), place)
        .orderBy({"K21_DATE", "K21_SLIPNO"})
        .with({{"회사구분", Expr(books.comp1)}});
}

Sql 매입매출(const QString &kind)
{
    // Taken by value, so "1" and "01" both mean receipts; a kind of 0 admits both directions.
    const Decimal direction = numericValue(kind);
    // RTRIM here and below also keeps the server from choosing an index that begins with the column.
    return direction == 1 || direction == 2 ? oneOf("RTRIM(K21_IO_TAG)", {kind})
                                            : oneOf("RTRIM(K21_IO_TAG)", {"01", "02"});
}

Sql codeWithin(const QString &column, const CodeRange &codes)
{
    // A missing code counts as an empty one; compared as NULL, its line would drop out of every
    // range.
    return between("COALESCE(RTRIM(" + column + "), '')", codes.first, codes.last);
}

Expr ofReceipts(const Source &figure)
{
    return when(numeric("K21_IO_TAG") == 1, figure);
}

Expr ofIssues(const Source &figure)
{
    return when(numeric("K21_IO_TAG") == 2, figure);
}

Expr valueWithVat()
{
    return col("K21_AMT") + col("K21_VAT");
}

} // namespace jaje
