#include "production/asphalt_consumption.h"
#include "support/office.h"

#include <gmock/gmock.h>

namespace jaje::asphalt {
namespace {

Decimal d(const char *text)
{
    return *Decimal::parse(QString::fromLatin1(text));
}

Table logOf(const std::vector<Record> &rows)
{
    std::vector<Field> fields{{"docuno"}, {"tdate", Kind::Date}, {"msx"}, {"sno", Kind::Number}};
    for (const Material &m : productionMaterials)
        for (const char *column : {m.previous, m.receipt, m.consumption, m.balance})
            fields.push_back({column, Kind::Number});
    for (int n = 1; n <= asphaltMaterials; ++n)
        fields.push_back({"BI" + QString::number(n)});
    return tableOf(fields, rows);
}

const Table designs = tableOf({{"msx"}, {"code", Kind::Number}},
                              {{{"msx", "1"}, {"code", 301}}, {{"msx", "03"}, {"code", 301}}});

// The first row of March keeps what was typed as its opening stock; the current row is the second, whose
// typed opening of 25 mm is wrong. The last of March is dated by its document number and in its TDATE alike;
// April's row counts in no total of March.
class AsphaltStock : public testing::Test
{
protected:
    Table log = logOf({
        {{"docuno", "2026031501"},
         {"tdate", QDate(2026, 3, 15)},
         {"msx", "3"},
         {"sno", 301},
         {"J5", d("95")},
         {"I5", d("10")},
         {"OJ", d("5")},
         {"B51", d("100")},
         {"B13", d("50")},
         {"BA3", d("7.5")},
         {"BA5", d("200")}},
        {{"docuno", "2026031502"},
         {"tdate", QDate(2026, 3, 15)},
         {"msx", " 3"},
         {"sno", 301},
         {"J5", d("999")},
         {"I5", d("20")},
         {"OJ", d("30")},
         {"M13", d("60")},
         {"IA2", d("1.005")},
         {"CA5", d("15")},
         {"BI1", "하차 지연"},
         {"BI13", "탱크 점검"}},
        {{"docuno", "2026033101"},
         {"tdate", QDate(2026, 3, 31)},
         {"msx", "3"},
         {"sno", 301},
         {"I5", d("7")},
         {"OJ", d("1")},
         {"IA2", d("2")}},
        {{"docuno", "2026040101"},
         {"tdate", QDate(2026, 4, 1)},
         {"msx", "3"},
         {"sno", 301},
         {"I5", d("1000")}},
    });
};

TEST_F(AsphaltStock, CarriesTheRowBeforeAndClosesWithReceiptLessIssueRoundedToTwoPlaces)
{
    const RolledStock rolled = 소모량계산(log, 1, designs);
    EXPECT_TRUE(rolled.missingCode.isEmpty());
    EXPECT_EQ(rolled.ssdate, QDate(2026, 3, 15));
    EXPECT_EQ(rolled.mmsx, "3");
    EXPECT_EQ(rolled.ssno, 301);

    // All fifteen openings come from the row before, those it left empty as 0.
    for (const Material &m : productionMaterials)
        EXPECT_EQ(rolled.values[m.previous].number(), log[0][m.balance].number()) << m.previous;
    const Record &v = rolled.values;
    EXPECT_EQ(v["B51"].number(), d("90"));   // 100 + 20 − 30
    EXPECT_EQ(v["B13"].number(), d("-10"));  // 50 − 60: nothing bounds it
    EXPECT_EQ(v["BA3"].number(), d("8.51")); // 7.5 + 1.005, the half away from zero
    EXPECT_EQ(v["BA5"].number(), d("185"));  // the kerosene: 200 − 15
    EXPECT_EQ(v["B41"].number(), Decimal(0));

    // The month's totals take in 31 March but not 1 April.
    const MaterialOfDay &g25 = rolled.materials[0];
    EXPECT_EQ(g25.IN, d("37"));
    EXPECT_EQ(g25.CN, d("36"));
    EXPECT_EQ(rolled.materials[12].IN, d("3.005"));
    EXPECT_EQ(g25.BI, "하차 지연");

    const Record print = rolled.printValues();
    EXPECT_EQ(print["JG4"].number(), d("-10"));  // the closing stock of 10 mm
    EXPECT_EQ(print["JE13"].number(), d("7.5")); // the opening stock of 슈퍼팔트
    EXPECT_EQ(print["CH15"].number(), d("15"));
    EXPECT_EQ(print["BI13"].text(), "탱크 점검");
}

TEST_F(AsphaltStock, GivesTheSameFiguresWhenRunAgainOnTheStoredRow)
{
    const Record first = 소모량계산(log, 1, designs).values;
    for (const auto &[column, value] : first)
        log.set(1, column, value);
    const Record again = 소모량계산(log, 1, designs).values;
    for (const auto &[column, value] : first)
        EXPECT_EQ(again[column].number(), value.number()) << column.toStdString();
}

TEST_F(AsphaltStock, KeepsTheTypedOpeningOfTheFirstRow)
{
    const RolledStock rolled = 소모량계산(log, 0, designs);
    EXPECT_EQ(rolled.values.find(u"J5"), nullptr);
    EXPECT_EQ(rolled.values["B51"].number(), d("100")); // 95 + 10 − 5
    EXPECT_EQ(rolled.materials[0].JE, d("95"));
}

TEST_F(AsphaltStock, StopsAfterTheOpeningWhereTheSeriesLacksTheCode)
{
    log.set(1, "sno", Decimal(302));
    const RolledStock rolled = 소모량계산(log, 1, designs);
    EXPECT_EQ(rolled.missingCode, "해당 배합코드가 없습니다!");
    EXPECT_EQ(rolled.values["J5"].number(), d("100"));
    EXPECT_EQ(rolled.values.find(u"B51"), nullptr);
    EXPECT_EQ(rolled.materials[0].IN, Decimal(0));
}

TEST(AsphaltDocumentNumbers, NameTheirDay)
{
    EXPECT_EQ(dayOfNumber("2026031502"), QDate(2026, 3, 15));
    EXPECT_FALSE(dayOfNumber("2026-3").isValid());
}

} // namespace
} // namespace jaje::asphalt
