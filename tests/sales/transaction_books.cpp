/*
 * Fills the tables of a test office with one fixed set of customers, sites, carry-overs, sales,
 * collections and statement headers, from which the ledger and screen tests take their expected
 * figures. Two helpers build the sale and collection rows, and furnishTransactions stores them
 * table by table. Several sales are there to be left out of a statement: own use, a donation,
 * another corporation, a monthly total and a day after the period. Changing an amount here
 * therefore shifts totals expected in the tests that furnish these books.
 */
#include "sales/transaction_books.h"

#include "sales/statements.h"
#include "sales/transaction_ledger.h"

namespace jaje {
namespace {

// Amount and VAT follow from quantity and price in integer arithmetic: 2 at 60000 give 120000 and
// 12000, so 132000 is owed. The amounts used below divide evenly by ten, so no VAT is lost to
// rounding.
Record sale(QDate day, const QString &customer, const QString &site, const QString &specification,
            int quantity, int price)
{
    const QStringList names{"한빛건설(주)", "대성토건", "기타상사"};
    const QString name = customer == "100001" ? names[0] : customer == "100002" ? names[1] : names[2];
    return {{"d31_date", day},
            {"d31_mgcode", "1"},
            {"d11_code", customer},
            {"d11_cname", name},
            {"d16_code", site},
            {"d16_cname", site == "0002" ? "진량 공장" : "하양 물류창고"},
            {"d14_code", specification},
            {"d14_name", specification == "0102" ? "25-24-150" : "25-21-150"},
            {"d15_code", "01"},
            {"d15_name", "김영업"},
            {"d31_chgb", "1"},
            {"d31_qty", quantity},
            {"d31_pri", price},
            {"d31_amt", quantity * price},
            {"d31_vat", quantity * price / 10}};
}

// Amount, VAT and discount together lower the receivable, except with kind "3", which the ledger
// tests expect to raise it. An empty site ties the collection to the customer alone, so a ledger
// read for one site passes it by.
Record collection(QDate day, const QString &site, int amount, int vat, int discount, const QString &kind)
{
    return {{"d32_date", day},      {"d11_code", "100001"}, {"d11_cname", "한빛건설(주)"},
            {"d16_code", site},     {"d32_amt", amount},    {"d32_vat", vat},
            {"d31_dc", discount},   {"d32_cgubun", kind},   {"d15_code", "01"},
            {"d15_name", "김영업"}, {"법인코드", "105"}};
}

} // namespace

void furnishTransactions(Office &office)
{
    office.store(customerTable, {{{"d11_code", "100001"},
                                  {"d11_cname", "한빛건설(주)"},
                                  {"d11_cno", "504-81-12345"},
                                  {"d11_name", "김대표"},
                                  {"d11_addr", "경산시 하양읍 대학로 1"},
                                  {"d11_uptae", "건설업"},
                                  {"d11_jong", "토목건축"}},
                                 {{"d11_code", "100002"}, {"d11_cname", "대성토건"}},
                                 {{"d11_code", "A00001"}, {"d11_cname", "기타상사"}}});
    office.store(siteTable, {{{"d11_code", "100001"}, {"d16_code", "0001"}, {"d16_cname", "하양 물류창고"}},
                             {{"d11_code", "100001"}, {"d16_code", "0002"}, {"d16_cname", "진량 공장"}}});
    office.store(carryOverTable, {{{"d11_code", "100001"}, {"d16_code", "0001"}, {"D_AMT000", 1000000}},
                                  {{"d11_code", "A00001"}, {"d16_code", "0001"}, {"D_AMT000", 500000}}});
    // Built as a sale and then renamed, so that only its name and specification set it apart from
    // real sales. Its 1000 must stay out of the statement, yet it still appears among the rows of
    // 거래원장.
    Record monthlyTotal = sale(QDate(2026, 3, 3), "100001", "0001", "9999", 1, 1000);
    monthlyTotal.set("d14_name", "월 계");
    office.store(salesTable,
                 {sale(QDate(2025, 6, 10), "100001", "0001", "0101", 2, 60000),
                  sale(QDate(2025, 6, 11), "100001", "0001", "0101", 1, 50000).with({{"d31_chgb", "4"}}),
                  sale(QDate(2025, 6, 12), "100001", "0001", "0101", 1, 70000).with({{"법인코드", "001"}}),
                  sale(QDate(2026, 2, 10), "100001", "0002", "0101", 1, 61000),
                  sale(QDate(2026, 3, 3), "100001", "0001", "0101", 3, 60000),
                  sale(QDate(2026, 3, 3), "100001", "0002", "0101", 2, 60000),
                  sale(QDate(2026, 3, 3), "100001", "0001", "0102", 1, 65000), monthlyTotal,
                  sale(QDate(2026, 3, 5), "100001", "0001", "0101", 1, 62000),
                  sale(QDate(2026, 3, 6), "100001", "0001", "0101", 1, 0).with({{"d31_chgb", "5"}}),
                  sale(QDate(2026, 3, 10), "A00001", "0001", "0101", 1, 55000),
                  sale(QDate(2026, 3, 11), "100002", "0001", "0101", 4, 58000),
                  sale(QDate(2026, 3, 12), "100001", "0001", "0101", 1, 70000).with({{"법인코드", "001"}}),
                  sale(QDate(2026, 4, 1), "100001", "0001", "0101", 1, 60000)});
    office.store(collectionTable, {collection(QDate(2025, 7, 1), "0001", 100000, 0, 2000, "1"),
                                   collection(QDate(2025, 8, 1), "0001", 10000, 0, 0, "3"),
                                   collection(QDate(2026, 2, 20), "", 50000, 5000, 0, "2"),
                                   collection(QDate(2026, 3, 3), "", 100000, 0, 0, "1")});
    // The two headers name different billing customers, so the tests can tell which one was
    // picked: the March statement has to give 대성토건 from 15 March, not 기타상사 from 28 February.
    // Neither header holds a site code.
    office.store(headerTable, {{{"d31_wdate", QDate(2026, 3, 15)},
                                {"d52_si", 1},
                                {"d11_code", "100001"},
                                {"d52_yo", "청구"},
                                {"청구처코드", "100002"}},
                               {{"d31_wdate", QDate(2026, 2, 28)},
                                {"d52_si", 1},
                                {"d11_code", "100001"},
                                {"d52_yo", "청구"},
                                {"청구처코드", "A00001"}}});
}

} // namespace jaje
