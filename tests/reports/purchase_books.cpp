/*
 * Stores the suppliers and slips whose sums the report tests expect to the last digit.
 * storePurchases first lays down the awkward rows of the ledgers, then adds suppliers to jego120
 * and hauls to JEGO210. Changing one figure here moves totals in several tests at once.
 */
#include "purchase_books.h"

namespace jaje::books {
namespace {

// For literals that parse; the result is used without a check. Text keeps every digit exact.
Decimal figure(const char *text)
{
    return *Decimal::parse(QString::fromLatin1(text));
}

// Filled by position, so the order of the members matters. Those from trips on may be left out,
// which gives a slip without haulage or payment.
struct Haul {
    QDate date;
    int slip;
    QString direction;
    QString supplier;
    QString item;
    const char *quantity;
    const char *price;
    const char *amount;
    const char *vat;
    QString vehicle;
    int trips = 0;
    const char *haulagePrice = "0";
    QString hauler;
    QDate paid;
    const char *payment = "0";
};

// Each slip carries the same supplier name and item name whatever its codes, so 0002 and 0012, or
// sand and fineSand, differ by code alone. That is what the tests of grouping by name rest on.
Record slip(const Haul &line)
{
    return {{"K21_DATE", line.date},
            {"K21_SLIPNO", line.slip},
            {"K21_IO_TAG", line.direction},
            {"K21_GUBUN", line.direction == "01" ? "매입" : "소모"},
            {"K21_12CODE", line.supplier},
            {"K21_12COMP", "한일건재"},
            {"K21_11CODE", line.item},
            {"K21_11INVE", "모래"},
            {"K21_UNIT", "톤"},
            {"K21_QTY", figure(line.quantity)},
            {"K21_PRI", figure(line.price)},
            {"K21_AMT", figure(line.amount)},
            {"K21_VAT", figure(line.vat)},
            {"K21_CNO", line.vehicle},
            {"K21_NAME", line.vehicle.isEmpty() ? "" : "김기사"},
            {"K21_ROTA", line.trips},
            {"K21_UPRI", figure(line.haulagePrice)},
            {"U_CODE", line.hauler},
            {"U_COMP", line.hauler == "U1"   ? "우리운수"
                       : line.hauler == "U2" ? "나라운수"
                                             : ""},
            {"K21_J_DATE", line.paid},
            {"K21_J_AMT", figure(line.payment)}};
}

// The two sums go to different reports: carried shows as 전월이월 in the daily one, unpaid opens the
// balance in the report of unpaid amounts.
Record partner(const QString &code, const QString &name, const char *carried, const char *unpaid)
{
    return {{"k2_code", code},
            {"k2_company", name},
            {"k2_i_amt00", figure(carried)},
            {"K2_MISU00", figure(unpaid)}};
}

} // namespace

void storePurchases(Office &office)
{
    storeAwkward(office);
    office.store("jego120",
                 {partner("0001", "대한상사", "5000", "100000"),
                  partner("0002", "한일건재", "700", "123456789012"), partner("12", "한일건재", "300", "0"),
                  partner("0003", "동양운수", "0", "-500")});
    std::vector<Record> lines;
    // The first slip lies outside a period starting on 10 March. The next two share a day and a
    // vehicle but not a hauler, and the fourth is paid only 50 of its 110.
    for (const Haul &line : std::vector<Haul>{
             {QDate(2025, 2, 20), 1, "01", "0002", sand, "1", "10", "10", "1", "", 0, "0", "",
              QDate(2025, 2, 25), "11"},
             {QDate(2025, 3, 10), 3, "01", "0002", sand, "10", "10", "100", "10", "12가3456", 2, "5", "U1",
              QDate(2025, 3, 10), "110"},
             {QDate(2025, 3, 10), 4, "01", "0012", sand, "4", "10", "40", "4", "12가3456", 1, "5", "U2"},
             {QDate(2025, 3, 14), 1, "01", "0002", fineSand, "5", "20", "100", "10", "34나7890", 1, "2469",
              "U1", QDate(2025, 3, 18), "50"},
             {QDate(2025, 3, 14), 2, "02", "0002", fineSand, "1", "20", "20", "2", "56다1234", 1, "9"}})
        lines.push_back(slip(line));
    office.store("JEGO210", lines);
}

} // namespace jaje::books
