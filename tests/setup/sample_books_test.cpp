/*
 * Fills an office with generated sample books and checks that they hang together as real books
 * would: slip numbers run on, stock does not go below zero, statements add up to their lines, and
 * codes in one table exist in another. Most tests read tables back through the office's
 * workstation and compare them with rules recalculated here, not with fixed rows. Further tests
 * build the same sample twice to show that it is repeatable, and call makeSampleMasters directly
 * for sizes that would take long to store.
 */
#include "platform/sql/data_source.h"
#include "setup/installation.h"
#include "setup/sample_masters.h"
#include "support/office.h"
#include "workstation/data_access.h"
#include "workstation/local_tables.h"

#include <QDir>
#include <QUuid>

#include <gmock/gmock.h>

#include <set>

namespace jaje {
namespace {

using testing::ElementsAre;

// Every stored row of the books that the sample fills, as text.
QStringList books(Workstation &ws)
{
    QStringList rows;
    // The table name goes in front of each row, so that equal rows of two tables stay apart in the
    // combined list.
    for (const char *table : {"kind1", "kind2", "kind3", "jego110", "jego120", "g1_data", "JEGO210"}) {
        for (const QString &row : lines(readRows(ws, table)))
            rows << QString(table) + u'|' + row;
    }
    for (const char *table : {"pdrt110", "pdrt310", "pdrt560", "pdrt561", "pdrt320", "pdrt5b1"}) {
        for (const QString &row : lines(readRows(ws, table)))
            rows << QString(table) + u'|' + row;
    }
    // The production rows lie in the sister company's shipping database and are read through
    // nhnd2, with each column named and typed explicitly.
    const Table production =
        ws.nhnd2().read(Select::from(foreignTable(ws.settings.sisterShippingDatabase, "s_yejung"))
                            .column({"date", Kind::Date}, "date")
                            .column({"bcode"}, "bcode")
                            .column({"ye_m", Kind::Number}, "ye_m")
                            .column({"법인코드"}, "법인코드"));
    for (const QString &row : lines(production.orderBy({"date", "bcode"})))
        rows << "s_yejung|" + row;
    // Sorting the finished texts makes two lists comparable whatever order the engine returned the
    // rows in.
    rows.sort();
    return rows;
}

// Builds a new office with 1500 sample slips for each test and engine. The lower bounds in the
// tests are fractions of this count, for example more than 750 receipts and more than 300 slips
// with a vehicle.
class SampleBooks : public testing::TestWithParam<Engine>
{
protected:
    static constexpr int slips = 1500;
    Office office{GetParam(), slips};
};
ON_BOTH_ENGINES(SampleBooks);

TEST_P(SampleBooks, HoldTheSlipsUpToTodayNumberedFromOneEachDay)
{
    const Table all = readRows(office.ws, "JEGO210").orderBy({"K21_DATE", "K21_SLIPNO"});
    // An assertion, since the next line reads the last row and an empty table has none.
    ASSERT_EQ(all.rowCount(), slips);
    EXPECT_EQ(all[all.rowCount() - 1]["K21_DATE"].date(), office.now.date());

    QDate day;
    int expected = 0;
    int receipts = 0;
    int vehicles = 0;
    int payments = 0;
    for (const TableRow slip : all) {
        // Counts on within a day and starts again at 1 when the date changes. day is null at
        // first, which equals no valid date, so the very first slip must also be number 1.
        expected = slip["K21_DATE"].date() == day ? expected + 1 : 1;
        day = slip["K21_DATE"].date();
        ASSERT_EQ(slip["K21_SLIPNO"].integer(), expected) << day.toString().toStdString();
        // 부 가 세 slips are left out, as the price times quantity rule is checked for goods alone.
        if (slip["K21_IO_TAG"].text() == "01" && slip["K21_11INVE"].text() != "부 가 세") {
            ++receipts;
            // For a price of 333 and a quantity of 1.3 the value is 432.9: the amount is stored as
            // 433, but the VAT as 43.29.
            const Decimal value = slip["K21_PRI"].number() * slip["K21_QTY"].number();
            EXPECT_EQ(slip["K21_AMT"].number(), value.rounded());
            EXPECT_EQ(slip["K21_VAT"].number(), value * Decimal::scaled(1, 1)); // unrounded, as the screen
        }
        vehicles += slip["K21_CNO"].isBlank() ? 0 : 1;
        payments += slip["K21_J_AMT"].isBlank() ? 0 : 1;
        EXPECT_EQ(slip["K21_J_DATE"].date(), day);
    }
    EXPECT_GT(receipts, slips / 2);
    EXPECT_GT(vehicles, slips / 5);
    EXPECT_GT(payments, 0);
    EXPECT_TRUE(all.find(col("K21_11INVE") == "부 가 세" && col("K21_VAT") > 0));
    EXPECT_TRUE(all.find(col("K21_IO_TAG") == "02" && col("K21_GUBUN") == "소모"));
}

TEST_P(SampleBooks, NeverIssueMoreOfAnItemThanHasComeInBefore)
{
    QHash<QString, Decimal> stock;
    int issues = 0;
    // The order by day and slip number matters, since the balance must hold at each moment and not
    // just at the end. After 5 in and 3 out, 2 are left; a further 3 out gives -1 and stops the
    // test at that slip.
    for (const TableRow slip : readRows(office.ws, "JEGO210").orderBy({"K21_DATE", "K21_SLIPNO"})) {
        const bool isIssue = slip["K21_IO_TAG"].text() == "02";
        issues += isIssue ? 1 : 0;
        // The first slip of an item creates its entry with a zero balance, so an item issued
        // before any receipt fails at once.
        Decimal &left = stock[slip["K21_11CODE"].text()];
        left += isIssue ? -slip["K21_QTY"].number() : slip["K21_QTY"].number();
        ASSERT_GE(left, Decimal()) << slip["K21_DATE"].text().toStdString() << " slip "
                                   << slip["K21_SLIPNO"].integer() << " "
                                   << slip["K21_11INVE"].text().toStdString();
    }
    EXPECT_GT(issues, slips / 5);
}

TEST_P(SampleBooks, KnowTheItemsThatReportsAndRebarSlipsLookFor)
{
    const Table items = readRows(office.ws, "jego110");
    // Joins the three code parts into one code, or returns an empty text when no item has that
    // name. The empty text then fails the startsWith check below.
    const auto named = [&](const QString &name) {
        const auto found = items.find(col("k1_inven") == name);
        return found ? items[*found]["k1_code1"].text() + items[*found]["k1_code2"].text() +
                           items[*found]["k1_code3"].text()
                     : QString();
    };
    const QStringList rebar{"10mm", "13mm", "16mm", "19mm", "22mm", "25mm", "29mm"};
    QStringList codes;
    for (const QString &size : rebar) {
        codes << named(size);
        EXPECT_TRUE(codes.last().startsWith("01")) << size.toStdString();
    }
    EXPECT_FALSE(named("양생유류").isEmpty());
    EXPECT_FALSE(named("부 가 세").isEmpty());
    // Just one item name may contain 유류, so that a search by this part of the name has a single
    // answer.
    EXPECT_EQ(items.where(holds("k1_inven", [](const Value &name) { return name.text().contains("유류"); }))
                  .rowCount(),
              1);

    const Record mapping = readRows(office.ws, "g1_data")[0].record();
    // The slots follow the order of the sizes: g1 to g4 take 10mm to 19mm, and s1 to s3 take 22mm
    // to 29mm. Index 4, for instance, pairs s1 with 22mm.
    const QStringList rebarSlots{"g1", "g2", "g3", "g4", "s1", "s2", "s3"};
    for (int size = 0; size < int(rebarSlots.size()); ++size) {
        EXPECT_EQ(mapping[rebarSlots[size] + "_code"].text(), codes[size]);
        EXPECT_EQ(mapping[rebarSlots[size] + "_name"].text(), rebar[size]);
        EXPECT_EQ(mapping[rebarSlots[size] + "_gunit"].number(), 1000);
    }
    const Table partners = readRows(office.ws, "jego120");
    EXPECT_TRUE(
        partners.find(col("k2_code") == mapping["bp1_code"] && col("k2_company") == mapping["bp1_name"]));

    // Every haulage company of a slip is a customer of the sales books.
    const Table haulers = readRows(office.ws, "pdrt110");
    for (const TableRow slip : readRows(office.ws, "JEGO210", "U_CODE <> ''"))
        ASSERT_TRUE(haulers.find(col("d11_code") == slip["U_CODE"] && col("d11_cname") == slip["U_COMP"]));
}

TEST_P(SampleBooks, HoldCustomersOfEveryClassAndTheirPricedSales)
{
    // Leaves out customer codes that begin with 8 or 9; codes beginning with a letter sort from
    // 'A' upwards and stay in.
    const Table customers = readRows(office.ws, "pdrt110", "d11_code < '8'  OR d11_code >= 'A'");
    QSet<QChar> classes;
    for (const TableRow customer : customers) {
        ASSERT_EQ(customer["d11_code"].text().size(), 6) << customer["d11_code"].text().toStdString();
        classes.insert(customer["d11_code"].text()[0]);
    }
    EXPECT_EQ(classes, (QSet<QChar>{u'1', u'2', u'3', u'A'}));

    const Table sales = readRows(office.ws, "pdrt310");
    EXPECT_EQ(sales.where(col("d31_date") < QDate(2025, 1, 1)).rowCount(), 0);
    EXPECT_GT(sales.where(col("d31_date") < QDate(2025, 2, 1)).rowCount(), 20);
    int blank = 0;
    for (const TableRow sale : sales) {
        const QString code = sale["d11_code"].text().trimmed();
        // Sales without a customer belong in the sample too. They are counted and skipped, because
        // the customer and price rules below need a code.
        if (code.isEmpty()) {
            ++blank;
            continue;
        }
        ASSERT_TRUE(customers.find(col("d11_code") == code && col("d11_cname") == sale["d11_cname"]))
            << code.toStdString();
        EXPECT_EQ(sale["d31_mgcode"].text(), code.startsWith(u'2') ? "2" : "1");
        // 관급 prices include the VAT, the others take a tenth on top.
        const Decimal gross = sale["d31_qty"].number() * sale["d31_pri"].number();
        // With a gross of 110,000 a customer of class 2 gets a VAT of 10,000 and an amount of
        // 100,000, while the others get an amount of 110,000 and a VAT of 11,000 on top.
        if (code.startsWith(u'2')) {
            // The amount is checked as the remainder, so rounding the VAT can never make the two
            // parts miss the gross.
            ASSERT_EQ(sale["d31_amt"].number() + sale["d31_vat"].number(), gross.rounded());
            ASSERT_EQ(sale["d31_vat"].number(), gross.dividedBy(11, 0));
        } else {
            ASSERT_EQ(sale["d31_amt"].number(), gross.rounded());
            ASSERT_EQ(sale["d31_vat"].number(), gross.dividedBy(10, 0));
        }
    }
    EXPECT_GT(blank, 0);
    // Special kinds of sale that have to occur at least once, so that screens and reports which
    // treat them differently find an example.
    EXPECT_TRUE(sales.find(col("d31_chgb") == "5" && col("d31_amt") == 0));
    EXPECT_TRUE(sales.find(col("d31_chgb") == "2" && col("d31_gubun") == "5"));
    EXPECT_TRUE(sales.find(col("balhaeng") == 2 && col("bal_date") < col("d31_date")));
    EXPECT_EQ(office.ws.settings.firm.COMPANY, "태송레미콘(주)");
}

TEST_P(SampleBooks, HoldAStatementForEachCustomerOfEveryPastMonthSummingItsLines)
{
    const Table headers = readRows(office.ws, "pdrt560");
    const Table lines = readRows(office.ws, "pdrt561");
    QHash<QString, int> highest;
    QHash<QString, int> count;
    for (const TableRow header : headers) {
        const QDate issued = header["d31_wdate"].date();
        // A statement is dated on the last day of its month: the first of the month, plus a month,
        // less a day. For February 2026 that is 1 March less one day, the 28th.
        ASSERT_EQ(issued, QDate(issued.year(), issued.month(), 1).addMonths(1).addDays(-1));
        const QString month = issued.toString(u"yyyyMM");
        // Keeps the highest number and the number of statements for each month. Numbers 1, 2 and 4
        // would give 4 against a count of 3 and fail the comparison below.
        highest[month] = std::max(highest[month], int(header["d52_si"].integer()));
        ++count[month];
        // Statement numbers begin again each month, so the issue date and the number are needed
        // together to find the lines of one statement.
        const Table own = lines.where(col("baldate") == issued && col("d52_si") == header["d52_si"]);
        ASSERT_FALSE(own.isEmpty()) << month.toStdString();
        EXPECT_EQ(own.total("d31_amt"), header["amt1"].number());
        EXPECT_EQ(own.total("d31_vat"), header["vat1"].number());
        EXPECT_EQ(own.total("d31_qty"), header["qty1"].number());
        EXPECT_EQ(own.where(col("d11_code") != header["d11_code"]).rowCount(), 0);
    }
    // January of last year up to February: fourteen months, each numbered 1 to n without a gap.
    EXPECT_EQ(count.size(), 14);
    EXPECT_EQ(highest, count);
    EXPECT_EQ(headers.where(col("d31_wdate") >= QDate(2026, 3, 1)).rowCount(), 0);

    // Every sale with a customer of a past month is on one statement.
    const Table sold = readRows(office.ws, "pdrt310", "d31_date < '2026-03-01' AND d11_code <> ''");
    // Compares counts alone; the loop above has already tied the lines of each header to its
    // customer and totals.
    EXPECT_EQ(lines.rowCount(), sold.rowCount());

    for (const char *kind : {"2", "3", "4", "5"})
        EXPECT_TRUE(headers.find(col("d_gubun") == kind)) << kind;
    EXPECT_TRUE(headers.find(col("d52_yo") == "영수"));
    EXPECT_TRUE(headers.find(col("d14_name") == "발행" && col("d15_name") == "승인"));
    EXPECT_TRUE(headers.find(col("청구처코드") != "" && col("청구처코드") != col("d11_code")));
    EXPECT_TRUE(headers.find(col("d_gono") != ""));

    // A corrected line keeps its first-registered self in the as-issued lines.
    const Table asIssued = readRows(office.ws, "pdrt562");
    const Table corrected = lines.where(col("sujun") == 2);
    ASSERT_FALSE(corrected.isEmpty());
    EXPECT_EQ(asIssued.rowCount(), corrected.rowCount());
    // The pair is found by issue date, statement number and line number, and the price must
    // differ, otherwise nothing would have been corrected.
    for (const TableRow line : corrected)
        EXPECT_TRUE(asIssued.find(col("baldate") == line["baldate"] && col("d52_si") == line["d52_si"] &&
                                  col("seri") == line["seri"] && col("d31_pri") != line["d31_pri"]));

    // The quotation screen's VAT choice offers exactly these two texts.
    const Table quotations = readRows(office.ws, "pdrt5b0");
    ASSERT_FALSE(quotations.isEmpty());
    EXPECT_EQ(quotations.where(col("gubun") != "부가세포함" && col("gubun") != "부가세별도").rowCount(), 0);
    EXPECT_TRUE(quotations.find(col("gubun") == "부가세포함"));
    EXPECT_TRUE(quotations.find(col("gubun") == "부가세별도"));
}

TEST_P(SampleBooks, HoldAMonthOfTheFirmsProductionWithRebarFigures)
{
    const QString &sales = office.ws.settings.sisterSalesDatabase;
    // The join drops products without rebar figures. For each remaining row the 10mm figure per
    // piece is multiplied by the pieces made, limited to the firm's codes 105 and 001.
    const Table production = office.ws.nhnd2().read(
        Select::from(foreignTable(office.ws.settings.sisterShippingDatabase, "s_yejung") + " y JOIN " +
                     foreignTable(sales, "제품별자재량") + " m ON m.제품코드 = y.bcode")
            .column({"date", Kind::Date}, "y.date")
            .column({"rebar", Kind::Number}, "m.철근량10 * y.ye_m")
            .where(Sql("y.법인코드 = '105' AND y.공장코드 = '001'")));
    // Also guards the set below: taking its first or last element would be undefined if it were
    // empty.
    ASSERT_FALSE(production.isEmpty());
    std::set<QDate> days;
    for (const TableRow row : production)
        days.insert(row["date"].date());
    // The set is ordered and holds each day once, so begin is the earliest day and rbegin the
    // latest. If today is 16 March, the earliest allowed day is 14 February.
    EXPECT_GE(days.size(), 20U);
    EXPECT_LE(*days.rbegin(), office.now.date());
    EXPECT_GT(*days.begin(), office.now.date().addDays(-31));
    EXPECT_FALSE(production.total("rebar").isZero());
}

TEST_P(SampleBooks, HoldTheOlderShippingDatabaseOfTheLastSixtyDaysWithTheDesignsOfItsMixes)
{
    if (qEnvironmentVariableIsEmpty("ODBCSYSINI"))
        GTEST_SKIP() << "the data sources of a test are kept out of the system's";
    // Through a name of its own: the sample's registers only where the workstation knows none.
    const DataSource source{"older" + QUuid::createUuid().toString(QUuid::Id128).left(12), {}, {}};
    registerFileDataSource(source.name, "SQLite3",
                           QDir(office.directory()).filePath("db/older_shipping.sqlite"));
    const Table slips = localTable(office.ws, local::송장).read();
    const QDate today = office.now.date();
    const Table designs = DbaseFile(office.ws.path("MDBF/MDESIGN1.dbf")).read();
    int days = 0;
    // Goes one day further back than the sixty kept days and includes today, so that both edges
    // are tested: neither day 61 nor today may have a row in the older database.
    for (QDate day = today.addDays(-61); day <= today; day = day.addDays(1)) {
        const Table ofDay =
            readDataSource(source, "SELECT * FROM songjang WHERE ydate = ?", {day.toString("yyyyMMdd")});
        const bool kept = day >= today.addDays(-60) && day < today;
        // On a kept day the older database must hold as many slips as the local table does, which
        // includes days with none in either.
        EXPECT_EQ(ofDay.rowCount(), kept ? slips.where(col("DATE") == day).rowCount() : 0)
            << day.toString().toStdString();
        days += ofDay.isEmpty() ? 0 : 1;
        // Each mix under the code that the import looks up: the first character and the last three.
        for (const TableRow slip : ofDay) {
            const QString mix = slip["bcode"].text();
            // A mix 21045, for example, is looked up as 2 followed by 045, which is the number
            // 2045.
            EXPECT_TRUE(designs.find(col("CODE") == (mix.left(1) + mix.right(3)).toInt()))
                << mix.toStdString();
        }
    }
    EXPECT_GT(days, 30);
    for (int series = 2; series <= 9; ++series)
        EXPECT_TRUE(QFile::exists(office.ws.path(QString("MDBF/MDESIGN%1.dbf").arg(series)))) << series;
}

TEST_P(SampleBooks, AreTheSameForTheSameCountAndDayAndAreNotMadeTwice)
{
    // A second office of the same size is built from nothing. Equal books mean that the sample
    // depends on the slip count and the day alone, so a failing test can be repeated.
    Office again(GetParam(), slips);
    EXPECT_EQ(books(again.ws), books(office.ws));

    const QStringList made = books(office.ws);
    // The day is three days later than in the first run. If the sample were made again, the dates
    // would move and the comparison below would show it.
    const QStringList notices = install({.directory = office.directory(),
                                         .adminId = Office::adminId,
                                         .adminPassword = Office::adminPassword,
                                         .sqlPassword = qEnvironmentVariable("JAJE_SQL_PASSWORD"),
                                         .today = office.now.date().addDays(3),
                                         .sampleSlips = slips});
    EXPECT_THAT(notices, ElementsAre("The books hold data already; no sample data was made."));
    // Read through a newly started workstation, so that the check sees what is stored after the
    // second install.
    EXPECT_EQ(books(*office.startWorkstation()), made);
}

TEST(SampleSlips, AreTheSameWhileTheNextRowsAreMadeAsTheLastAreStored)
{
    constexpr int twoLoads = 20'500;
    // The office is a parameter built in place by the call, so the first one is gone before the
    // second is made; just the texts of its slips are kept.
    const auto slips = [](Office office) {
        return lines(readRows(office.ws, "JEGO210").orderBy({"K21_DATE", "K21_SLIPNO"}));
    };
    const QStringList made = slips(Office(Engine::Sqlite, twoLoads));
    EXPECT_EQ(made.size(), twoLoads);
    EXPECT_EQ(slips(Office(Engine::Sqlite, twoLoads)), made);
}

TEST(SampleMasters, GrowWithTheSlipsToTwoThousandItemsAndFiveHundredSuppliers)
{
    // Calls the generator without a database, since storing a million slips would take far too
    // long for a test of the master data.
    SampleRandom random(1'000'000);
    const SampleMasters masters = makeSampleMasters(1'000'000, random);
    std::set<QString> codes;
    std::set<QString> serials;
    for (const SampleItem &item : masters.items) {
        codes.insert(item.code);
        // Collected apart from the whole codes: two items of different groups with the same last
        // four characters would leave this set smaller than the other.
        serials.insert(item.code.right(4));
    }
    EXPECT_EQ(codes.size(), 2000U);
    EXPECT_EQ(serials.size(), 2000U); // serials count over the whole company
    std::set<QString> names;
    for (const SamplePartner &supplier : masters.suppliers)
        names.insert(supplier.name);
    EXPECT_EQ(names.size(), 500U);
    EXPECT_EQ(masters.suppliers.back().code, "0504");

    // Even a sample of ten slips gets at least twenty items.
    SampleRandom few(10);
    EXPECT_THAT(makeSampleMasters(10, few).items.size(), testing::Ge(20U));
}

} // namespace
} // namespace jaje
