#include "analysis/production_cost.h"
#include "analysis/production_cost_screen.h"
#include "support/clerk.h"
#include "support/office.h"
#include "workstation/local_tables.h"

#include <QTabWidget>
#include <QTableView>

namespace jaje {
namespace {

using namespace clerk;

Decimal figure(const char *text)
{
    return *Decimal::parse(QString(text));
}

Record line(QDate day, const QString &mixType, int volume, const char *cement, const char *sand,
            const char *admixture4)
{
    return {{"TDATE", day},         {"TYPE", mixType},    {"m3", volume},
            {"CJ", figure(cement)}, {"MJ", figure(sand)}, {"CA4", figure(admixture4)}};
}

// Three lines, as the production report stores them (cement and admixture in tonnes, sand in m³): one mix
// type on two March days with 0.3 and 0.4 t of cement, another in May. Cement costs 1 won a kg, sand 50 won a
// m³, the fourth admixture 50 won a kg.
class CostLog : public testing::Test
{
protected:
    CostLog()
    {
        localTable(ws, local::sengsan).change([](DbaseTable &log) {
            log.append(line({2026, 3, 2}, "25-24-150", 10, "0.3", "2.01", "0.001"));
            log.append(line({2026, 3, 3}, "25-24-150", 30, "0.4", "3.01", "0"));
            log.append(line({2026, 5, 4}, "25-21-120", 60, "1.5", "5", "0"));
        });
        localTable(ws, local::원가).change([](DbaseTable &prices) {
            prices.append({{"c1g", 1}, {"s1g", 50}, {"ag3", 50}});
        });
    }

    Office office;
    Workstation &ws = office.ws;
};

class CostBooks : public CostLog
{
protected:
    QStringList rowsOf(const QString &grid) { return shownRows(find<QTableView>(screen, grid)); }

    생산원가분석 screen{ws, nullptr};
};

TEST_F(CostBooks, OpensOnTheMixTypesAtTheirAmountsOverTheWholeLog)
{
    open(screen);
    EXPECT_EQ(textOf(screen, "Text1"), "2026.03.02");
    EXPECT_EQ(textOf(screen, "Text2"), "2026.05.04");
    // 0.7 t of cement is 700 kg at 1 won; 5.02 m³ of sand cost 251 together, where its days alone round to
    // 101 and 151; a mix type's row takes its last day. Amounts 700 + 251 + 50 = 1,001 and 1,500 + 250 =
    // 1,750 of 2,751: 36.39 and 63.61 percent. The fourth admixture has no column but counts in the grand
    // total.
    EXPECT_EQ(rowsOf("Grid1"), QStringList({"2026.03.03|25-24-150|40|700|0|0|251|0|0|0|0|0|0|0|0| 36.39",
                                            "2026.05.04|25-21-120|60|1,500|0|0|250|0|0|0|0|0|0|0|0| 63.61",
                                            "|합계||2,200|0|0|501|0|0|0|0|0|0|0|0|2,751",
                                            "|대비%||80|0|0|18|0|0|0|0|0|0|0|0|"}));
}

TEST_F(CostBooks, EveryViewAndSettingEndsInItsTotalRowsOnBothPages)
{
    open(screen);
    auto &pages = find<QTabWidget>(screen, "Pageframe1");
    struct Case {
        QString view;
        QString setting;
        int page;
        QStringList rows;
    };
    const std::vector<Case> cases{
        // On the day view each row is a day: its sand, 100.5 and 150.5 won, rounds up on its own, so the
        // grand total is 2,752 where the mix types' was 2,751.
        {"일자별",
         "금액",
         0,
         {"2026.03.02|25-24-150|10|300|0|0|101|0|0|0|0|0|0|0|0| 16.39",
          "2026.03.03|25-24-150|30|400|0|0|151|0|0|0|0|0|0|0|0| 20.02",
          "2026.05.04|25-21-120|60|1,500|0|0|250|0|0|0|0|0|0|0|0| 63.59",
          "|합계||2,200|0|0|502|0|0|0|0|0|0|0|0|2,752", "|대비%||80|0|0|18|0|0|0|0|0|0|0|0|"}},
        // Quantities too count the cement in kilograms.
        {"규격별",
         "수량",
         0,
         {"2026.03.03|25-24-150|40|700.00|0.00|0.00|5.02|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00| 40.00",
          "2026.05.04|25-21-120|60|1,500.00|0.00|0.00|5.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00| 60.00",
          "|합계|100|2,200.00|0.00|0.00|10.02|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|100.00"}},
        // The month page groups the days first, so its grand total is that of the day view.
        {"규격별",
         "금액",
         1,
         {"2026.05.04|25-21-120|0|0|0|0|1,750|0|0|0|0|0|0|0|1,750",
          "2026.03.03|25-24-150|0|0|1,002|0|0|0|0|0|0|0|0|0|1,002",
          "|합계|0|0|1,002|0|1,750|0|0|0|0|0|0|0|2,752", "|대비%|0|0|36|0|64|0|0|0|0|0|0|0|"}},
        {"일자별/규격별",
         "수량",
         1,
         {"2026.03.02|25-24-150|0.00|0.00|10.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|10.00",
          "2026.03.03|25-24-150|0.00|0.00|30.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|30.00",
          "2026.05.04|25-21-120|0.00|0.00|0.00|0.00|60.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|60.00",
          "|합계|0.00|0.00|40.00|0.00|60.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|100.00",
          "|대비%|0.00|0.00|40.00|0.00|60.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|"}},
    };
    for (const Case &shown : cases) {
        pages.setCurrentIndex(shown.page);
        click(screen, shown.view);
        click(screen, shown.setting);
        EXPECT_EQ(rowsOf(shown.page == 0 ? "Grid1" : "Grid2"), shown.rows)
            << shown.view.toStdString() << " " << shown.setting.toStdString() << " " << shown.page;
    }
}

TEST_F(CostBooks, AnEditedPriceIsStoredAndCountsFromTheNextRefresh)
{
    open(screen);
    fill(screen, "c1g", "1000");
    press(Qt::Key_Tab);
    EXPECT_EQ(localTable(ws, local::원가).read()[0]["c1g"].number(), 1000);
    EXPECT_TRUE(rowsOf("Grid1")[0].startsWith("2026.03.03|25-24-150|40|700|")) << "not before the refresh";
    click(screen, "규격별");
    EXPECT_TRUE(rowsOf("Grid1")[0].startsWith("2026.03.03|25-24-150|40|700,000|"));

    // A screen opened afterwards takes the stored price.
    생산원가분석 again(ws, nullptr);
    EXPECT_EQ(textOf(again, "c1g"), "1,000");
}

TEST_F(CostLog, AClerkWhoMayOnlyLookCannotChangeAPrice)
{
    ws.logIn("kim", "김조회", "C");
    생산원가분석 screen(ws, nullptr);
    open(screen);
    office.messages.take();
    fill(screen, "c1g", "5");
    press(Qt::Key_Tab);
    EXPECT_EQ(office.messages.take().size(), 1);
    EXPECT_EQ(localTable(ws, local::원가).read()[0]["c1g"].number(), 1);
}

TEST_F(CostBooks, PrintsEachPageUnderItsOwnReportName)
{
    open(screen);
    click(screen, "일자별");
    click(screen, "월보인쇄");
    ASSERT_EQ(office.printing.previewed.size(), 1U);
    const PrintJob &daily = office.printing.previewed.back();
    EXPECT_TRUE(daily.layoutFile.endsWith("PRINT/생산원가분석.layout"));
    EXPECT_EQ(daily.variables["chek"].integer(), 2);
    EXPECT_EQ(daily.variables["opt3chk"].integer(), 1);
    EXPECT_EQ(daily.rows.rowCount(), 5);

    find<QTabWidget>(screen, "Pageframe1").setCurrentIndex(1);
    click(screen, "수량");
    office.messages.answers = {Answer::No};
    click(screen, "월보인쇄");
    EXPECT_EQ(office.printing.previewed.size(), 1U) << "No prints nothing";
    click(screen, "월보인쇄");
    const PrintJob &monthly = office.printing.previewed.back();
    EXPECT_TRUE(monthly.layoutFile.endsWith("PRINT/생산원가분석1.layout"));
    EXPECT_EQ(monthly.variables["opt3chk"].integer(), 2);
    EXPECT_EQ(ws.finame, "생산원가분석1");

    // The layout box opens the layout of the page shown, whichever was printed last, on ticking and clearing.
    find<QTabWidget>(screen, "Pageframe1").setCurrentIndex(0);
    click(screen, "인쇄위치조정");
    click(screen, "인쇄위치조정");
    ASSERT_EQ(office.printing.edited.size(), 2U);
    for (const PrintJob &edited : office.printing.edited)
        EXPECT_TRUE(edited.layoutFile.endsWith("PRINT/생산원가분석.layout"));
    EXPECT_EQ(ws.finame, "생산원가분석");
}

TEST_F(CostLog, LeavesTheWorkScreenBelowItAsTheOneOpen)
{
    ws.form_name = "Form1";
    생산원가분석 screen(ws, nullptr);
    open(screen);
    EXPECT_EQ(ws.form_name, "Form1");
    screen.close();
    EXPECT_EQ(ws.form_name, "Form1");
}

TEST_F(CostLog, AnUndatedLineLeavesTheStartBlankAndCountsUpToTheEnd)
{
    localTable(ws, local::sengsan).change([](DbaseTable &log) {
        log.append({{"TYPE", "25-24-150"}, {"m3", 5}});
    });
    생산원가분석 screen(ws, nullptr);
    open(screen);
    EXPECT_EQ(textOf(screen, "Text1"), "..") << "a date box without a date shows its points alone";
    EXPECT_EQ(textOf(screen, "Text2"), "2026.05.04");
    click(screen, "수량");
    const QStringList rows = shownRows(find<QTableView>(screen, "Grid1"));
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_TRUE(rows.back().startsWith("|합계|105|")) << rows.back().toStdString();
}

TEST_F(CostLog, LettersTheAppendedRowsAndAMixTypeNamedLikeThemRed)
{
    localTable(ws, local::sengsan).change([](DbaseTable &log) {
        log.append({{"TDATE", QDate(2026, 5, 5)}, {"TYPE", "합계용"}, {"m3", 1}});
    });
    생산원가분석 screen(ws, nullptr);
    open(screen);
    const QAbstractItemModel &rows = *find<QTableView>(screen, "Grid1").model();
    QStringList red;
    for (int row = 0; row < rows.rowCount(); ++row) {
        if (rows.index(row, 0).data(Qt::ForegroundRole).value<QColor>() == QColor(Qt::red))
            red << rows.index(row, 1).data().toString();
    }
    EXPECT_EQ(red, QStringList({"합계용", "합계", "대비%"}));
}

TEST(ProductionCost, PutsAMonthOfEveryYearInOneColumnAndLeavesSharesOfNothingBlank)
{
    const Table log = tableOf({{"TDATE", Kind::Date}, {"TYPE"}, {"M3", Kind::Number}},
                              {{{"TDATE", QDate(2025, 3, 5)}, {"TYPE", "A"}, {"M3", 10}},
                               {{"TDATE", QDate(2025, 7, 1)}, {"TYPE", "A"}, {"M3", 5}},
                               {{"TDATE", QDate(2026, 3, 5)}, {"TYPE", "A"}, {"M3", 20}}});
    Table withMaterials = log;
    for (const CostMaterial &material : costMaterials)
        withMaterials = withMaterials.with({{material.used, Expr(Decimal())}});
    const Table months = 기간중월별(withMaterials, {{2025, 1, 1}, {2026, 12, 31}}, CostView::MixType,
                                    CostSetting::Quantities, {});
    EXPECT_EQ(months[0]["금액3"].number(), 30);
    EXPECT_EQ(months[0]["금액7"].number(), 5);
    EXPECT_EQ(months[0]["합계"].number(), 35);

    // A period that ends before it starts holds the appended rows alone, with no share of a zero total.
    const Table none = materialUse(withMaterials, {{2026, 12, 31}, {2025, 1, 1}}, CostView::MixType,
                                   CostSetting::Quantities, {});
    ASSERT_EQ(none.rowCount(), 1);
    EXPECT_EQ(none[0]["규격"].text(), "합계");
    EXPECT_EQ(none[0]["대비"].text(), "");

    // Without prices every amount is nothing: each share of the zero whole is blank on both pages, and so is
    // the volume of the appended rows.
    Record noPrices;
    for (const CostMaterial &material : costMaterials)
        noPrices.set(material.price, 0);
    const Period year{{2026, 1, 1}, {2026, 12, 31}};
    const Table free = materialUse(withMaterials, year, CostView::MixType, CostSetting::Amounts, noPrices);
    ASSERT_EQ(free.rowCount(), 3);
    for (const QString column : {"대비", "C1", "A4", "루베"}) {
        EXPECT_EQ(free[1][column].text(), column == "C1" || column == "A4" ? "0" : "")
            << column.toStdString();
        EXPECT_TRUE(free[2][column].text().isEmpty()) << column.toStdString();
    }
    EXPECT_TRUE(free[0]["대비"].text().isEmpty());
    const Table freeMonths =
        기간중월별(withMaterials, year, CostView::MixType, CostSetting::Amounts, noPrices);
    const TableRow shares = freeMonths[freeMonths.rowCount() - 1];
    EXPECT_EQ(shares["규격1"].text(), "대비%");
    EXPECT_TRUE(shares["금액3"].isNothing());
    EXPECT_TRUE(shares["합계"].isNothing());
}

} // namespace
} // namespace jaje
