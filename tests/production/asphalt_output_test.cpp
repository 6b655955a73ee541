#include "analysis/receivables_books.h"
#include "production/asphalt_output.h"
#include "support/printers.h"

#include <gmock/gmock.h>

namespace jaje::asphalt {
namespace {

using testing::ElementsAre;

Decimal d(const char *text)
{
    return *Decimal::parse(QString::fromLatin1(text));
}

Record shipment(QDate day, const char *customer, const char *name, const char *site, const char *spec,
                const char *specName, const char *quantity)
{
    return {{"DATE", day},   {"SCODE", customer}, {"SAHO", name},       {"HYUN", site},
            {"BCODE", spec}, {"BHAP", specName},  {"LUBE", d(quantity)}};
}

const QDate day{2026, 3, 16};

// The day's customers: a private one on two sites, a public one and one of neither sector; a spec with a
// hyphen; an earlier day of the month, a day of January, one of the year before.
const Table song = tableOf(
    {{"DATE", Kind::Date}, {"SCODE"}, {"SAHO"}, {"HYUN"}, {"BCODE"}, {"BHAP"}, {"LUBE", Kind::Number}},
    {shipment(day, "100001", "한빛건설", "하양 현장", "B020", "밀입도13", "15.5"),
     shipment(day, "200001", "경산시청", "압량 도로", "B030", "밀입도20mm표층용아스콘", "20"),
     shipment(day, "100001", "한빛건설", "진량 현장", "B010", "AP-5", "4.5"),
     shipment(day, "300001", "홍길동", "자택", "B020", "밀입도13", "1"),
     shipment({2026, 3, 2}, "100001", "한빛건설", "하양 현장", "B020", "밀입도13", "100"),
     shipment({2026, 1, 5}, "200001", "경산시청", "압량 도로", "B040", "표층", "123456.78"),
     shipment({2025, 12, 31}, "100001", "한빛건설", "하양 현장", "B020", "밀입도13", "999")});

TEST(AsphaltOutput, ShowsTheSpecsOfTheDayTheMonthAndTheYearWithoutThoseWithAHyphen)
{
    const AsphaltOutput output = 아스콘생산량(song, day);
    EXPECT_THAT(lines(output.seng_jego1.select({"구분", "구분1", "구분2", "구분3", "구분4"})),
                ElementsAre("규격|밀입도13|밀입도20mm표층용||", "일계|   16.50|   20.00||",
                            "규격|밀입도13|밀입도20mm표층용||", "월계|  116.50|   20.00||",
                            "규격|밀입도13|밀입도20mm표층용|표층|", "년계|  116.50|   20.00|123456.8|"));
    // The hyphen keeps a spec out of the grid alone: the sectors and the customers count it.
    EXPECT_EQ(output.TO_MIN1, d("120"));       // 15.5 + 4.5 + 100
    EXPECT_EQ(output.TO_GAN1, d("123476.78")); // 20 + 123456.78
    EXPECT_THAT(lines(output.CH_SAHO),
                ElementsAre("한빛건설|진량 현장|AP-5|20", "경산시청|압량 도로|밀입도20mm표층용아스콘|20",
                            "홍길동|자택|밀입도13|1", "||총합계|41"));

    const Record report = output.reportValues();
    EXPECT_EQ(report["GER1_1"].text(), "한빛건설");
    EXPECT_EQ(report["BHAP1_4"].text(), "총합계");
    EXPECT_EQ(report["LUBE1_4"].number(), d("41"));
    EXPECT_EQ(report["GER1_5"].text(), "");
    EXPECT_EQ(report["LUBE1_10"].number(), Decimal(0));
}

TEST(AsphaltOutput, ShowsTheFirstTenSpecsByCodeAndOnlyTheTotalRowOnADayWithoutShipments)
{
    std::vector<Record> rows;
    for (int n = 12; n >= 1; --n)
        rows.push_back(shipment(day, "100001", "한빛건설", "하양",
                                qPrintable(QString("S%1").arg(n, 2, 10, QChar('0'))),
                                qPrintable(QString("규격%1").arg(n)), "1"));
    const AsphaltOutput many = 아스콘생산량(tableOf(song.fields(), rows), day);
    EXPECT_EQ(many.seng_jego1[0]["구분1"].text(), "규격1");
    EXPECT_EQ(many.seng_jego1[0]["구분10"].text(), "규격10");
    EXPECT_EQ(many.seng_jego1[0]["구분11"].text(), "");

    const AsphaltOutput none = 아스콘생산량(song, QDate(2026, 3, 17));
    EXPECT_THAT(lines(none.CH_SAHO), ElementsAre("||총합계|0"));
    EXPECT_EQ(none.seng_jego1[1]["구분1"].text(), "");
}

TEST(AsphaltFunds, HoldOneRowWithEachDayLessTheDayBefore)
{
    const Table funds =
        jagum_jego1({d("5000000"), d("4200000"), d("2053000"), d("2250000"), d("607000"), d("647000")});
    EXPECT_THAT(lines(funds),
                ElementsAre("5000000|4200000|-800000|2053000|2250000|197000|607000|647000|40000"));
}

class AsphaltMoney : public OfficeOnEngine
{
};
ON_BOTH_ENGINES(AsphaltMoney);

// The receivables books of the analysis, whose day 15 March sells 539,000 with VAT and collects 342,000 with
// the discount: the day before owes that much less than the day.
TEST_P(AsphaltMoney, ReceivablesOfTheDayBeforeAndOfTheDayDifferByTheDaysSalesLessItsCollections)
{
    const QDate firstUse = furnishReceivables(office);
    const QDate yesterday{2026, 3, 15};
    EXPECT_EQ(외상매출금(ws, yesterday, Flag::Day, firstUse, office.now.date()), Decimal(2250000));
    EXPECT_EQ(외상매출금(ws, yesterday, Flag::DayBefore, firstUse, office.now.date()), Decimal(2053000));
}

Record slipLine(QDate date, int slip, const char *direction, const char *supplier, int amount, int vat,
                int paid, const char *corporation = "105")
{
    return {{"K21_DATE", date},
            {"K21_SLIPNO", slip},
            {"K21_IO_TAG", direction},
            {"K21_12CODE", supplier},
            {"K21_12COMP", "상사" + QString(supplier)},
            {"K21_11CODE", "01010001"},
            {"K21_11INVE", "골재"},
            {"K21_QTY", 1},
            {"K21_AMT", amount},
            {"K21_VAT", vat},
            {"K21_J_AMT", paid},
            {"법인코드", corporation}};
}

// From the first use on 1 June 2025: an issue counts as a receipt does, a payment on the day lowers the day;
// the supplier with an opening but no line adds nothing, one missing from the master adds its lines alone.
TEST_P(AsphaltMoney, PayablesOfTheDayBeforeAndOfTheDayDifferByTheDaysPurchasesLessItsPayments)
{
    const QDate firstUse{2025, 6, 1};
    office.store("jego120", {{{"k2_code", "0001"}, {"k2_company", "대한상사"}, {"K2_MISU00", 500000}},
                             {{"k2_code", "0002"}, {"k2_company", "한라골재"}, {"K2_MISU00", 300000}}});
    office.store("JEGO210", {slipLine({2025, 5, 20}, 1, "01", "0001", 999999, 0, 0), // before first use
                             slipLine({2025, 7, 1}, 1, "01", "0001", 100000, 10000, 0),
                             slipLine({2026, 1, 10}, 1, "02", "0001", 20000, 2000, 0),
                             slipLine({2026, 3, 15}, 1, "01", "0001", 50000, 5000, 80000),
                             slipLine({2026, 3, 16}, 1, "01", "0003", 30000, 3000, 0),
                             slipLine({2026, 3, 16}, 2, "01", "0001", 10000, 1000, 4000),
                             slipLine({2026, 3, 16}, 3, "03", "0001", 70000, 7000, 0),
                             slipLine({2026, 3, 16}, 4, "01", "", 40000, 4000, 0),
                             slipLine({2026, 3, 16}, 5, "01", "0001", 60000, 6000, 0, "106"),
                             slipLine({2026, 3, 17}, 1, "01", "0001", 5000, 500, 0)});

    const Payables before = 외상매입금(ws, day, Flag::DayBefore, firstUse);
    EXPECT_THAT(lines(before.T_품목별소모), ElementsAre("0001|상사0001|170000|17000|187000|80000|500000"));
    EXPECT_EQ(before.total, Decimal(607000));

    const Payables ofDay = 외상매입금(ws, day, Flag::Day, firstUse);
    EXPECT_THAT(lines(ofDay.T_품목별소모), ElementsAre("0001|상사0001|180000|18000|198000|84000|500000",
                                                       "0003|상사0003|30000|3000|33000|0|0"));
    EXPECT_EQ(ofDay.total, Decimal(647000));
    EXPECT_EQ(ofDay.total - before.total, Decimal(44000 - 4000));

    EXPECT_EQ(외상매입금(ws, firstUse, Flag::DayBefore, firstUse).total, Decimal(0)); // an empty window
}

} // namespace
} // namespace jaje::asphalt
