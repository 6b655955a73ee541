/*
 * Checks the ledger of unpaid amounts, the daily stock summary, the import of truck weighings and
 * the delay against figures known beforehand. OlderBooks writes monthly slip tables and a supplier
 * table into the DAT folder, and the other two fixtures build on it for its office and
 * workstation. Most tests call the calculations directly; the last two drive the same work through
 * the 구자료관리 screen. The monthly tables borrow their fields from the JEGO21_NUGE table, so that
 * table has to exist before a month is stored.
 */
#include "analysis/monthly_slips.h"
#include "maintenance/older_books_screen.h"
#include "maintenance/older_payables.h"
#include "maintenance/stock_summary.h"
#include "maintenance/truck_scale.h"
#include "platform/files/files.h"
#include "support/clerk.h"
#include "support/office.h"
#include "support/weighings.h"
#include "workstation/local_tables.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QSettings>
#include <QTabWidget>
#include <QTableView>

namespace jaje {
namespace {

using namespace clerk;

// One purchase or issue slip in the few fields the ledger tests vary. The defaults at the end mean
// no payment, the usual company and corporation 105, so a row names them only when it departs from
// that.
struct Line {
    QDate date;
    int slip;
    const char *direction;
    QString supplier;
    int quantity;
    int amount;
    int vat;
    QDate paid = {};
    int payment = 0;
    QString company = "대성산업";
    QString corporation = "105";
};

// Builds the table record for a line. Item, unit and price are fixed, so an amount need not equal
// quantity times price: the first common line has 2 at 1,000 but an amount of 20,000. The ledger
// balances rest on the amount, the VAT and the payment.
Record localSlip(const Line &line)
{
    return {{"K21_DATE", line.date},
            {"K21_IO_TAG", line.direction},
            {"K21_SLIPNO", line.slip},
            {"K21_SERIAL", 1},
            {"K21_12CODE", line.supplier},
            {"K21_12COMP", line.company},
            {"K21_11CODE", "01010001"},
            {"K21_11INVE", "시멘트"},
            {"K21_UNIT", "톤"},
            {"K21_QTY", line.quantity},
            {"K21_PRI", 1000},
            {"K21_AMT", line.amount},
            {"K21_VAT", line.vat},
            {"K21_J_DATE", line.paid},
            {"K21_J_AMT", line.payment},
            {"법인코드", line.corporation},
            {"공장코드", "001"}};
}

// Openings are dated by this day and slips before it are left out, which is why the purchase of 2
// January never enters a balance.
const QDate firstUse(2015, 1, 5);
// The day-by-day ledger still shows the February purchase as a row of its own, although it falls
// before this period.
const Period march{{2015, 3, 1}, {2015, 3, 31}};

// Lines that the books on the server and the older monthly tables both hold.
const std::vector<Line> commonLines{
    {{2015, 2, 10}, 1, "1", "0001", 2, 20000, 2000},
    {{2015, 3, 5}, 2, "1", "0001", 10, 10000, 1000, {2015, 3, 6}, 5000}, // paid on its purchase line
    {{2015, 3, 7}, 3, "1", "0002", 3, 30000, 3000, {}, 0, "가람상사(구)"},
    {{2015, 3, 20}, 4, "2", "0002", 1, 500, 50},
};
// And those of the older tables alone: a payment on an issue line, another company's purchase, and a
// purchase before the first-use date.
const std::vector<Line> olderLines{
    {{2015, 3, 8}, 5, "2", "0002", 1, 900, 90, {2015, 3, 8}, 7000},
    {{2015, 3, 9}, 6, "1", "0001", 1, 99999, 0, {}, 0, "대성산업", "001"},
    {{2015, 1, 2}, 7, "1", "0001", 1, 88888, 0},
};

class OlderBooks : public testing::Test
{
protected:
    void storeMonths(const std::vector<Line> &lines)
    {
        const QString nuge = ws.path(local::JEGO21_NUGE);
        std::map<QDate, std::vector<Record>> months;
        // The first of the month serves as the key, so lines from one month land in one table and
        // keep their order.
        for (const Line &line : lines)
            months[QDate(line.date.year(), line.date.month(), 1)].push_back(localSlip(line));
        for (const auto &[month, rows] : months) {
            // A new table takes only the field list of JEGO21_NUGE, none of its records; a month
            // without lines gets no file at all.
            DbaseTable table(DbaseTable(readFile(nuge), nuge).fields());
            for (const Record &row : rows)
                table.append(row);
            saveFile(monthlySlipFile(ws.path("DAT"), month.year(), month.month()), table.content());
        }
    }
    void storePartners()
    {
        const std::vector<std::tuple<QString, QString, int>> partners{
            {"0001", "대성산업", 100000}, {"0002", "가람상사", 0}, {"0003", "나래", -5000}};
        // The same openings go into the local table here and the server's table below, so that the
        // ledger and the server report start from equal figures.
        localTable(ws, "DAT/JEGO120.dbf").change([&](DbaseTable &table) {
            for (const auto &[code, name, unpaid] : partners)
                table.append({{"K2_CODE", code}, {"K2_COMPANY", name}, {"K2_MISU00", unpaid}});
        });
        std::vector<Record> rows;
        for (const auto &[code, name, unpaid] : partners)
            rows.push_back({{"k2_code", code}, {"k2_company", name}, {"K2_MISU00", unpaid}});
        office.store("jego120", rows);
    }
    Table ledger(LedgerLayout layout)
    {
        return 미수계산(ws.path("DAT"), ws, {.period = march, .codes = {"0000", "9999"}}, layout, firstUse);
    }

    Office office;
    Workstation &ws = office.ws;
};

QStringList balances(const Table &rows)
{
    QStringList shown;
    for (const TableRow &row : rows)
        shown << row["거래코드1"].text() + " " + dateText(row["일자1"].date()) + " " +
                     row["미지급액"].number().toString();
    return shown;
}

// Worked for 0001: the opening 100,000 plus 20,000 and 2,000 in February gives 122,000; plus
// 10,000 and 1,000 less the 5,000 paid in March gives 128,000. For 0002, 30,000 and 3,000 make
// 33,000, and the 7,000 paid on the issue slip leaves 26,000. The issue of 20 March has no payment
// and yields no row, and the purchase of corporation 001 is left out altogether.
TEST_F(OlderBooks, LedgerCountsAPaidPurchaseOnceAndKeepsEachSupplierTogether)
{
    std::vector<Line> lines = commonLines;
    lines.insert(lines.end(), olderLines.begin(), olderLines.end());
    storeMonths(lines);
    storePartners();
    struct Case {
        LedgerLayout layout;
        QStringList rows;
    };
    const std::vector<Case> cases{
        {{.perDay = true, .byCode = true},
         {"0001 2015.01.05 100000", "0001 2015.02.10 122000", "0001 2015.03.05 128000",
          "0002 2015.03.07 33000", "0002 2015.03.08 26000", "0003 2015.01.05 -5000"}},
        // By the names of the supplier table, the opening first, whatever name the slips carry.
        {{.perDay = true, .byCode = false},
         {"0002 2015.03.07 33000", "0002 2015.03.08 26000", "0003 2015.01.05 -5000", "0001 2015.01.05 100000",
          "0001 2015.02.10 122000", "0001 2015.03.05 128000"}},
        // A row per supplier and company label: the opening apart, dated by its last row.
        {{.perDay = false, .byCode = true},
         {"0001 2015.01.05 100000", "0001 2015.03.05 128000", "0002 2015.03.08 26000",
          "0003 2015.01.05 -5000"}},
    };
    for (const Case &view : cases)
        EXPECT_EQ(balances(ledger(view.layout)), view.rows) << view.layout.perDay << view.layout.byCode;

    // Row 2 is supplier 0001 on 5 March: 10,000 plus 1,000 of VAT is the 11,000 total, with the
    // payment counted once.
    const Table rows = ledger({.perDay = true, .byCode = true});
    EXPECT_EQ(rows[2]["수량계"].number(), Decimal(10));
    EXPECT_EQ(rows[2]["합계금액"].number(), Decimal(11000));
    EXPECT_EQ(rows[2]["지급합계"].number(), Decimal(5000));
    EXPECT_EQ(rows[4]["합계금액"].number(), Decimal(0)); // the issue line adds its payment alone
    // An opening row is labelled with comp2 and the row of a slip with comp1.
    EXPECT_EQ(rows[0]["회사구분"].text(), ws.comp2);
    EXPECT_EQ(rows[1]["회사구분"].text(), ws.comp1);
}

// The two calculations read different stores, the monthly files and the server's JEGO210, yet must
// agree in rows, order and balance.
TEST_F(OlderBooks, LedgerRunsAsTheUnpaidAmountsOfTheSameBooks)
{
    storeMonths(commonLines);
    storePartners();
    std::vector<Record> slips;
    // Taken by value, because the server's slips write the direction as 01 and 02 while the shared
    // lines stay as they are.
    for (Line line : commonLines) {
        line.direction = QString(line.direction) == "1" ? "01" : "02";
        Record slip = localSlip(line);
        slips.push_back(slip.set("K21_IO_TAG", line.direction));
    }
    office.store("JEGO210", slips);
    const Table report =
        unpaidAmounts(ws, {.period = march, .codes = {"0000", "9999"}}, firstUse, office.now.date());
    const Table older = ledger({.perDay = true, .byCode = false});
    EXPECT_EQ(balances(older), balances(report));
    // Keeps two empty results from passing as equal: 0002 and 0003 give one row each and 0001
    // gives three.
    EXPECT_EQ(balances(older).size(), 5);
}

// With no monthly file to read, the ledger holds openings alone. Supplier 0002 opens at 0 and gets
// no row, and the default layout sorts by name, so 나래 comes before 대성산업.
TEST_F(OlderBooks, LedgerWithoutMonthlyTablesShowsTheOpenings)
{
    storePartners();
    EXPECT_EQ(balances(ledger({})), QStringList({"0003 2015.01.05 -5000", "0001 2015.01.05 100000"}));
}

// The daily stock summary.
Record nugeSlip(QDate day, const char *direction, const char *item, int quantity, int price,
                const char *unit = "톤", const char *size = "")
{
    return {{"K21_DATE", day},     {"K21_IO_TAG", direction}, {"K21_11CODE", item}, {"K21_11INVE", item},
            {"K21_QTY", quantity}, {"K21_PRI", price},        {"K21_UNIT", unit},   {"K21_11SIZE", size}};
}

const char itemA[] = "01010001";
const char itemB[] = "01020002";
const char itemC[] = "01030003";
const char itemD[] = "01040004";
const char itemE[] = "01050005";
// Day and item code act together as one key, from 1 March with 01030000 to 31 March with 01040000.
// The codes therefore matter only on the first and last day: item D, 01040004, is above the last
// code but still counts on the 15th.
const StockRange range{{2015, 3, 1}, {2015, 3, 31}, "01030000", "01040000"};

class StockSummaries : public OlderBooks
{
protected:
    void SetUp() override
    {
        // Direction 1 adds to the quantity in, 2 to the quantity out and 3 to neither, so item C
        // ends up with a row of 0/0. The two slips of A on one day merge into 15 in.
        localTable(ws, local::JEGO21_NUGE).change([](DbaseTable &nuge) {
            for (const Record &slip : {
                     nugeSlip({2015, 3, 1}, "1", itemA, 10, 100, "톤", "40mm"),
                     nugeSlip({2015, 3, 1}, "1", itemA, 5, 120, "kg", "25mm"),
                     nugeSlip({2015, 3, 2}, "2", itemB, 4, 50), nugeSlip({2015, 3, 2}, "3", itemC, 9, 10),
                     nugeSlip({2015, 3, 15}, "1", itemD, 20, 1000),
                     nugeSlip({2015, 3, 15}, "2", itemD, 50, 1000), nugeSlip({2015, 3, 31}, "1", itemE, 1, 1),
                     nugeSlip({2015, 4, 1}, "1", itemA, 1, 1),   // the build stops here
                     nugeSlip({2015, 3, 20}, "1", itemB, 2, 50), // and never reaches this one
                 })
                nuge.append(slip);
        });
        localTable(ws, "DAT/JEGO110.dbf").change([](DbaseTable &items) {
            items.append({{"K1_CODE", itemA}, {"k1_i_qty00", 7}, {"k1_o_qty00", 2}});
            items.append({{"K1_CODE", itemD}, {"k1_i_qty00", 100}, {"k1_o_qty00", 30}});
        });
        // A row of a day without slips, which a run keeps.
        localTable(ws, local::JEGO330).change([](DbaseTable &summary) {
            summary.append({{"k33_date", QDate(2015, 3, 10)}, {"k33_code", "01090009"}, {"k33_i_qty", 3}});
        });
    }
    // Day of the month, last digit of the code, then quantity in and out: "15 4 20/50" is item D
    // on the 15th.
    QStringList rowsOf(const Table &rows)
    {
        QStringList shown;
        for (const TableRow &row : rows)
            shown << dateText(row["k33_date"].date()).right(2) + " " + row["k33_code"].text().right(1) + " " +
                         row["k33_i_qty"].number().toString() + "/" + row["k33_o_qty"].number().toString();
        return shown;
    }
};

TEST_F(StockSummaries, AddUpTheRangeOfDaysAndItemsAndGiveTheSameFiguresTwice)
{
    // A second run must replace the rows it built before; adding to them would turn A's 15 into
    // 30.
    for (int run = 1; run <= 2; ++run) {
        const StockSummary summary = jego251p(ws, ws.path("DAT"), range);
        // The range: B on the 2nd and the kept row on the 10th (days between, any item), D on the 15th;
        // not A on the 1st (below the first code) nor E on the 31st (above the last).
        EXPECT_EQ(summary.totals.custcnt, 4) << run;
        EXPECT_EQ(summary.totals.tot_oi_qty, Decimal(100));
        EXPECT_EQ(summary.totals.tot_oo_qty, Decimal(30));
        // In: 3 from the kept row and 20 from D. Out: 4 from B and 50 from D.
        EXPECT_EQ(summary.totals.tot_ni_qty, Decimal(23));
        EXPECT_EQ(summary.totals.tot_no_qty, Decimal(54));
        // B: 50 × (0 − 4); D: 1,000 × ((100 − 30) + (20 − 50)).
        EXPECT_EQ(summary.totals.tot_nj_amt, Decimal(39800));
        EXPECT_EQ(summary.totals.sub_nj_amt, summary.totals.tot_nj_amt);
        EXPECT_EQ(rowsOf(summary.rows),
                  QStringList({"10 9 3/0", "01 1 15/0", "02 2 0/4", "02 3 0/0", "15 4 20/50", "31 5 1/0"}));
    }
    // Records stand in file order: the row kept from before the run is 0, A is 1 and D is 4.
    const Table rows = localTable(ws, local::JEGO330).read();
    const TableRow a = rows[1];
    EXPECT_EQ(a["k33_pri"].number(), Decimal(100)); // the first slip's price, the last one's unit and size
    EXPECT_EQ(a["k33_unit"].text(), "kg");
    EXPECT_EQ(a["k33_size"].text(), "25mm");
    EXPECT_EQ(rows[4]["K33_전입"].number(), Decimal(100));
    EXPECT_EQ(rows[4]["K33_전출"].number(), Decimal(30));
    EXPECT_TRUE(rows[1]["K33_전입"].isNothing() ||
                rows[1]["K33_전입"].number() == Decimal(0)); // out of range

    // jego252p gives the same rows by day, so the kept row of the 10th moves from first to fourth.
    EXPECT_EQ(rowsOf(jego252p(ws, ws.path("DAT"), range).rows),
              QStringList({"01 1 15/0", "02 2 0/4", "02 3 0/0", "10 9 3/0", "15 4 20/50", "31 5 1/0"}));
}

// The truck scale, a SQLite file reached through the data source registered under a name of its own.
class TruckScale : public OlderBooks
{
protected:
    void SetUp() override
    {
        // Skipping in SetUp keeps the test body from running as well, so no test goes on with an
        // unnamed data source.
        if (qEnvironmentVariableIsEmpty("ODBCSYSINI"))
            GTEST_SKIP() << "the data sources of a test are kept out of the system's";
        source.name = storeWeighings(office.directory());
    }
    // Gives -1 when there is no file, which keeps an absent import apart from an empty one.
    int weighingsKept() const
    {
        const QString file = carinfomFile(workFolder);
        return QFile::exists(file) ? DbaseFile(file).read().rowCount() : -1;
    }

    DataSource source;
    QString workFolder = QDir(office.directory()).filePath("tsqc");
};

TEST_F(TruckScale, ImportTheDaysWeighingsReplacingOrRemovingTheEarlierOnesButNotOnAFailure)
{
    EXPECT_EQ(con_car(source, workFolder, {2015, 3, 4}), 12);
    EXPECT_EQ(con_car(source, workFolder, {2015, 3, 5}), 3);
    const Table kept = DbaseFile(carinfomFile(workFolder)).read();
    ASSERT_EQ(kept.rowCount(), 3);
    EXPECT_EQ(kept[0]["계량일자"].date(), QDate(2015, 3, 5));
    EXPECT_EQ(kept[2]["차량번호"].text(), "12가0003");
    EXPECT_EQ(kept[2]["실중량"].number(), *Decimal::parse(u"23.5"));

    // A data source that cannot be reached keeps the earlier import.
    const DataSource missing{"없는" + source.name, {}, {}};
    EXPECT_THROW(con_car(missing, workFolder, {2015, 3, 6}), Failure);
    EXPECT_EQ(weighingsKept(), 3);

    // A day whose weighings all have another flag leaves no table: its absence means none.
    EXPECT_EQ(con_car(source, workFolder, {2015, 3, 6}), 0);
    EXPECT_EQ(weighingsKept(), -1);
}

// The one-second wait is checked from below alone, since a busy machine may add to it.
TEST(DelayTime, WaitsTheSecondsAndNoneForZero)
{
    QElapsedTimer clock;
    clock.start();
    delay_time(0);
    EXPECT_LT(clock.elapsed(), 1000);
    clock.restart();
    delay_time(1);
    EXPECT_GE(clock.elapsed(), 1000);
}

} // namespace
} // namespace jaje

namespace jaje {
namespace {

void showPage(QWidget &screen, int page)
{
    find<QTabWidget>(screen, "Pageframe1").setCurrentIndex(page);
    QApplication::processEvents();
}

TEST_F(OlderBooks, OnTheScreenTheLedgerAndTheStockSummaryComeOutAsWorkedByHand)
{
    std::vector<Line> lines = commonLines;
    lines.insert(lines.end(), olderLines.begin(), olderLines.end());
    storeMonths(lines);
    storePartners();
    // The screen takes the first-use date from the workstation; the direct calls pass it as an
    // argument.
    ws.ssday = firstUse;
    localTable(ws, local::JEGO21_NUGE).change([](DbaseTable &nuge) {
        nuge.append(nugeSlip({2015, 3, 15}, "1", itemD, 20, 1000));
        nuge.append(nugeSlip({2015, 3, 15}, "2", itemD, 50, 1000));
    });
    localTable(ws, "DAT/JEGO110.dbf").change([](DbaseTable &items) {
        items.append({{"K1_CODE", itemD}, {"k1_i_qty00", 100}, {"k1_o_qty00", 30}});
    });

    구자료관리 screen(ws, nullptr);
    open(screen);
    fill(screen, "시작일자", "20150301");
    fill(screen, "끝일자", "20150331");
    click(screen, "조  회");
    // The screen lists by day and supplier code: the 128,000 row of 0001 is third, where an order
    // by name would put it last.
    const QStringList rows = shownRows(find<QTableView>(screen, "grid1"));
    ASSERT_EQ(rows.size(), 6);
    EXPECT_TRUE(rows[2].contains("2015.03.06")) << rows[2].toStdString(); // paid: its date shows
    EXPECT_TRUE(rows[2].endsWith("128,000|태송")) << rows[2].toStdString();
    EXPECT_FALSE(rows[1].contains("2015.03.")) << rows[1].toStdString(); // unpaid: no date

    showPage(screen, 2);
    fill(screen, "start_date", "20150301");
    fill(screen, "last_date", "20150331");
    QStringList totals;
    // Only item D has slips, valued at 1,000 × ((100 − 30) + (20 − 50)) = 40,000, and a second
    // press must not change it.
    for (int run = 0; run < 2; ++run) {
        click(screen, "집  계");
        totals << find<QLabel>(screen, "Label2").text();
    }
    EXPECT_EQ(totals[0], totals[1]);
    EXPECT_TRUE(totals[0].startsWith("건수 1 ")) << totals[0].toStdString();
    EXPECT_TRUE(totals[0].endsWith("재고금액 40,000")) << totals[0].toStdString();
}

TEST_F(TruckScale, OnTheScreenAFailedImportKeepsTheEarlierOneAndSaysSo)
{
    // The name is written to the settings file before the start, because the workstation takes it
    // from there. The temporary QSettings is destroyed at the end of its statement, which flushes
    // the value to disk in time.
    const auto workstationReaching = [this](const QString &name) {
        QSettings(QDir(office.directory()).filePath(Settings::fileName), QSettings::IniFormat)
            .setValue("truck_scale/data_source", name);
        return office.startWorkstation();
    };
    // Puts 12 weighings in place for the failed import to leave alone, in the folder the screen
    // reads too, as its list of 12 shows.
    ASSERT_EQ(con_car(source, workFolder, {2015, 3, 4}), 12);
    {
        const std::unique_ptr<Workstation> unreachable = workstationReaching("없는" + source.name);
        구자료관리 screen(*unreachable, nullptr);
        open(screen);
        showPage(screen, 3);
        fill(screen, "ddate", "20150305");
        click(screen, "가져오기");
        EXPECT_FALSE(office.messages.take().isEmpty());
        EXPECT_EQ(find<QLabel>(screen, "Label3").text(),
                  "계량 자료를 가져오지 못했습니다. 앞서 가져온 자료는 그대로 있습니다.");
        EXPECT_EQ(shownRows(find<QTableView>(screen, "carinfom")).size(), 12);
    }
    const std::unique_ptr<Workstation> reaching = workstationReaching(source.name);
    구자료관리 screen(*reaching, nullptr);
    open(screen);
    showPage(screen, 3);
    fill(screen, "ddate", "20150305");
    click(screen, "가져오기");
    EXPECT_TRUE(office.messages.take().isEmpty());
    EXPECT_EQ(find<QLabel>(screen, "Label3").text(), "carinfom : 3건");
    EXPECT_EQ(shownRows(find<QTableView>(screen, "carinfom")).size(), 3);
}

} // namespace
} // namespace jaje
