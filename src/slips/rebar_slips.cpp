/*
 * Turns the sister firm's production into slips that book the rebar used. readProduction() joins
 * the shipping rows to each product's rebar per piece, rebarTotals() condenses them to one row a
 * day, and writeRebarSlips() replaces that day's slips according to the mapping. A run can be
 * repeated for the same period, because the earlier slips of the mapped items go before the new
 * ones are written. The sister firm's books are read through one connection, nhnd2(), and the
 * slips written through another, nhnd().
 */
#include "slips/rebar_slips.h"

#include "platform/sql/transaction.h"
#include "slips/slip_register.h"
#include "workstation/company_scope.h"
#include "workstation/data_access.h"

namespace jaje {
namespace {

QString trimmed(const Record &mapping, const QString &column)
{
    return mapping[column].text().trimmed();
}

// A run that cannot book a size is refused before anything is written.
void requireItems(const Record &mapping, const Table &totals)
{
    for (const RebarSize &size : rebarSizes()) {
        // One day with a total other than zero is enough to refuse; a size that was not used at
        // all may stay without an item.
        if (trimmed(mapping, size.slot + "_code").isEmpty() && totals.find(col(size.figure) != 0))
            throw Refusal(
                size.label +
                    " 철근의 품목코드가 지정되지 않았습니다.\n품목코드를 선택하시고 다시 입력해주세요.",
                "확인");
    }
}

// Sizes without an item are left out, as a blank code in this list would make the deletion take in
// slips that have no item code.
std::vector<Value> mappedItems(const Record &mapping)
{
    std::vector<Value> codes;
    for (const RebarSize &size : rebarSizes()) {
        if (const QString code = trimmed(mapping, size.slot + "_code"); !code.isEmpty())
            codes.emplace_back(code);
    }
    return codes;
}

// The slip buffer: every column of the table, blank.
Record blankSlip(Books &books)
{
    // The condition is never true, so no row is fetched and only the table's columns come back.
    return readRows(books, slipTable, "1 = 0").blankRecord();
}

} // namespace

Table readProduction(Books &books, const Settings &settings, Period period)
{
    const QString &shipping = settings.sisterShippingDatabase;
    const QString &sales = settings.sisterSalesDatabase;
    // The left joins keep a shipping row whose product has no material row or no product row. The
    // last join goes by the material row's code, so without a material row the product's columns
    // are empty too.
    Select production =
        Select::from(foreignTable(shipping, "s_yejung") + " y LEFT JOIN " +
                     foreignTable(sales, "제품별자재량") + " m ON m.제품코드 = y.bcode LEFT JOIN " +
                     foreignTable(sales, "pdrt140") + " p ON p.d14_code = m.제품코드");
    production.column({"date", Kind::Date}, "y.date").column({"bcode"}, "y.bcode").column({"bhap"}, "y.bhap");
    for (const char *figure : {"ye", "ch", "ye_m", "ch_m"})
        production.column({figure, Kind::Number}, Sql(QString("y.") + figure));
    production.column({"제품코드"}, "m.제품코드");
    for (const RebarSize &size : rebarSizes())
        production.column({size.figure, Kind::Number}, Sql("m." + size.figure));
    production.column({"d14_code"}, "p.d14_code")
        .column({"d14_name"}, "p.d14_name")
        .column({"단위"}, "p.단위")
        .column({"출하량", Kind::Number}, "p.출하량");
    production.where(during("y.date", period) &&
                     Sql("y.법인코드 = ? AND y.공장코드 = ?", {books.V_법인코드, books.V_공장코드}));
    return books.nhnd2().read(production).orderBy({"date"});
}

Table rebarTotals(const Table &production)
{
    Outputs totals{last("date", "date")};
    // Multiplied row by row and then added: rows of 100 pieces at 3 and 50 pieces at 2 give the
    // day 300 + 100 = 400.
    for (const RebarSize &size : rebarSizes())
        totals.push_back(sum(size.figure, col(size.figure) * col("ye_m")));
    return production.groupBy({"date"}, totals);
}

int writeRebarSlips(Books &books, const Record &mapping, const Table &totals)
{
    // Checked before the transaction begins, so a refused run takes no lock and deletes nothing.
    requireItems(mapping, totals);
    const std::vector<Value> mapped = mappedItems(mapping);
    const Record blank = blankSlip(books);

    Transaction transaction(books.nhnd());
    // Held from before the first number is worked out, so that no other workstation can take a
    // number between its reading and the insert.
    transaction.lock(slipTable);
    int written = 0;
    // Only days that have a row in the totals are touched; slips on the other days of the period
    // remain.
    for (const TableRow day : totals) {
        // With no item mapped there is nothing to delete by, and requireItems() has then made sure
        // that no size has a total to book.
        const QDate date = day["date"].date();
        // A size whose total fell to zero loses its earlier slip too.
        if (!mapped.empty())
            deleteRows(books, slipTable,
                       onDay("K21_DATE", date) && Sql("K21_IO_TAG = '02'") && 법인구분_swhere(books) &&
                           oneOf("K21_11CODE", mapped));
        // The deletion lies outside this loop: inside it, two sizes that share one item would
        // remove each other's new slips.
        for (const RebarSize &size : rebarSizes()) {
            const Decimal total = day[size.figure].number();
            if (total.isZero())
                continue;
            const Decimal divisor = mapping[size.slot + "_gunit"].number();
            // The number is asked for again for each slip, since every insert raises the day's
            // highest. The empty scope counts all slips of the day, whichever firm they belong to.
            // For the quantity, a total of 400 with a divisor of 16 stores 25.
            const Record slip{{"K21_DATE", date},
                              {"K21_SLIPNO", nextSlipNumber(books, date, {})},
                              {"K21_IO_TAG", "02"},
                              {"K21_GUBUN", "소모"},
                              {"K21_12CODE", trimmed(mapping, "bp1_code")},
                              {"K21_12COMP", trimmed(mapping, "bp1_name")},
                              {"K21_11CODE", trimmed(mapping, size.slot + "_code")},
                              {"K21_11INVE", trimmed(mapping, size.slot + "_name")},
                              {"K21_UNIT", trimmed(mapping, size.slot + "_unit")},
                              // Kept as the office knows it: no divisor, no quantity.
                              {"K21_QTY", divisor.isZero() ? Decimal() : total.dividedBy(divisor, 2)}};
            // Laid over the blank record, so that each column of the table has a value and not
            // just those listed above.
            insertRow(books, slipTable, 법인_replace(books, blank.with(slip)));
            ++written;
        }
    }
    transaction.commit();
    return written;
}

} // namespace jaje
