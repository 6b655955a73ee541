/*
 * Fills an office's tables with a few customers, sites, sales and collections, small enough to
 * work out the receivables by hand. The two helpers build one row each; furnishReceivables()
 * stores the tables, then sets the first-use date and has the workstation read it. The rows are
 * spread over earlier years, earlier months of 2026, earlier days of March and the inquiry day
 * itself, so that a sum over the wrong span gives another figure.
 */
#include "analysis/receivables_books.h"

#include "workstation/data_access.h"
#include "workstation/start_tables.h"

namespace jaje {
namespace {

// The names are made from the codes: 상호100001 here, where pdrt110 has 한빛건설. A result thus shows
// which table its name came from.
Record sale(QDate day, const QString &customer, const QString &site, const QString &kind, Decimal quantity,
            int amount, int vat)
{
    return {{"d31_date", day},     {"d11_code", customer},       {"d11_cname", "상호" + customer},
            {"d16_code", site},    {"d16_cname", "현장" + site}, {"d14_name", "25-24-150"},
            {"d15_code", "0001"},  {"d15_name", "김영수"},       {"d31_chgb", kind},
            {"d31_qty", quantity}, {"d31_amt", amount},          {"d31_vat", vat}};
}

// Each collection carries company code 105 itself, while sale() leaves the code out. The discount
// goes into d31_dc, a column named like those of the sales.
Record collection(QDate day, const QString &customer, const QString &site, const QString &kind, int amount,
                  int vat, int discount)
{
    return {{"d32_date", day},
            {"d11_code", customer},
            {"d11_cname", "상호" + customer},
            {"d16_code", site},
            {"d16_cname", "현장" + site},
            {"d32_cgubun", kind},
            {"d32_amt", amount},
            {"d32_vat", vat},
            {"d31_dc", discount},
            {"법인코드", "105"}};
}

} // namespace

QDate furnishReceivables(Office &office)
{
    // 100002 has a single collection and no sale, and 300001 a single sale and no collection, so a
    // list built from only one of the two tables would miss a customer.
    office.store("pdrt110", {{{"d11_code", "100001"}, {"d11_cname", "한빛건설"}},
                             {{"d11_code", "100002"}, {"d11_cname", "대성산업"}},
                             {{"d11_code", "200001"}, {"d11_cname", "경산시청"}},
                             {{"d11_code", "300001"}, {"d11_cname", "홍길동"}},
                             {{"d11_code", "A00001"}, {"d11_cname", "기타"}}});
    office.store("pdrt165", {{{"d11_code", "100001"}, {"d16_code", "0001"}, {"d16_cname", "하양 물류창고"}},
                             {{"d11_code", "100001"}, {"d16_code", "0002"}, {"d16_cname", "진량 공장"}},
                             {{"d11_code", "200001"}, {"d16_code", "0001"}, {"d16_cname", "압량 도로"}}});
    // Site 0002 of customer 100001 has sales and a collection but no row here, so it must not drop
    // out for want of one.
    office.store("pdrt0000", {{{"d11_code", "100001"}, {"d16_code", "0001"}, {"D_AMT000", 1000000}},
                              {{"d11_code", "200001"}, {"d16_code", "0001"}, {"D_AMT000", 500000}},
                              {{"d11_code", "A00001"}, {"d16_code", "0001"}, {"D_AMT000", 70000}}});
    // It shares its day, customer and site with a sale that counts, so only the company code keeps
    // it out; its 900,000 is large enough to show in any total that lets it in.
    Record otherCompany = sale({2026, 3, 15}, "100001", "0001", "1", 9, 900000, 90000);
    otherCompany.set("법인코드", "001");
    // The tax is a tenth of the amount in each sale but the first, which has none.
    // Decimal::scaled(65, 1) is 6.5, a quantity with a fraction: at 60,000 a unit, as in 600,000
    // for 10, it makes 390,000.
    office.store("pdrt310",
                 {sale({2024, 5, 1}, "100001", "0001", "1", 20, 1000000, 0),
                  sale({2024, 7, 10}, "100001", "0001", "1", 10, 600000, 60000),
                  sale({2025, 3, 10}, "200001", "0001", "1", 2, 100000, 10000),
                  sale({2025, 5, 20}, "200001", "0001", "1", 5, 300000, 30000),
                  sale({2025, 8, 1}, "100001", "0002", "3", 2, 100000, 10000),
                  sale({2026, 1, 15}, "100001", "0001", "2", 3, 200000, 20000),
                  sale({2026, 3, 5}, "200001", "0001", "5", 4, 240000, 24000),
                  sale({2026, 3, 15}, "100001", "0002", "1", Decimal::scaled(65, 1), 390000, 39000),
                  sale({2026, 3, 15}, "100001", "0001", "4", 1, 50000, 5000),
                  sale({2026, 3, 15}, "300001", "0001", "1", 2, 100000, 10000),
                  sale({2026, 3, 16}, "100001", "0001", "1", 1, 60000, 6000),
                  sale({2026, 3, 15}, "A00001", "0001", "1", 1, 80000, 8000), otherCompany});
    // Some collections split off the tax, as 300,000 and 30,000, and others carry the whole sum in
    // d32_amt; discounts occur only in March 2026.
    office.store("pdrt320", {collection({2024, 12, 20}, "100001", "0001", "1", 400000, 0, 0),
                             collection({2025, 6, 30}, "200001", "0001", "2", 300000, 30000, 0),
                             collection({2025, 9, 1}, "100001", "0001", "3", 50000, 0, 0),
                             collection({2026, 1, 20}, "100002", "0001", "1", 30000, 0, 0),
                             collection({2026, 2, 10}, "100001", "0001", "1", 200000, 20000, 0),
                             collection({2026, 3, 10}, "200001", "0001", "2", 100000, 0, 1000),
                             collection({2026, 3, 15}, "100001", "0001", "1", 300000, 0, 2000),
                             collection({2026, 3, 15}, "100001", "0002", "3", 10000, 0, 0),
                             collection({2026, 3, 15}, "200001", "0001", "2", 50000, 0, 0)});
    const QDate firstUse(2024, 6, 1);
    // The condition 1 = 1 holds for every row of fday, so no key is needed.
    updateRows(office.ws, "fday", {{"sday", firstUse}}, "1 = 1");
    // Must follow the update, or the workstation would go on with the date it had before.
    readFirstUseDate(office.ws);
    return firstUse;
}

} // namespace jaje
