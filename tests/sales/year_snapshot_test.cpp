/*
 * Runs 전년이월데이타생성1 for a period and checks both of its outputs: the two DBF files with the previous
 * year's rows and the tables with the days of the current year before the period. The files are
 * read back with Python's dbfread, so the check does not depend on the program's own DBF reader.
 * Failures forced into the SQL statements show that the files of an earlier run survive.
 */
#include "platform/files/files.h"
#include "platform/sql/connection.h"
#include "sales/transaction_books.h"
#include "sales/year_snapshot.h"
#include "support/outside.h"

#include <gmock/gmock.h>

namespace jaje {
namespace {

// Each row's date and order_no, as another program reads the file.
QString readBack(const QString &path, const QString &date)
{
    // print puts one space between records, and an empty date field comes back as None, which the
    // expected texts rely on.
    const QString script =
        "import dbfread, sys\n"
        "rows = dbfread.DBF(sys.argv[1], encoding='cp949', lowernames=True)\n"
        "print(*(f\"{r[sys.argv[2]]}/{r['order_no']}/{r['d11_cname']}\" for r in rows), end='')";
    return outputOf("/usr/bin/python3", {"-c", script, path, date});
}

class YearSnapshotOnEngine : public OfficeOnEngine
{
protected:
    YearSnapshotOnEngine() { furnishTransactions(office); }

    // The year in the name is that of the period, 2026, although the rows inside are from 2025.
    QString salesFile() const { return ws.path("Temp/pdrt312026.dbf"); }
    QString collectionFile() const { return ws.path("Temp/pdrt322026.dbf"); }
};
ON_BOTH_ENGINES(YearSnapshotOnEngine);

TEST_P(YearSnapshotOnEngine, TheYearsBeforeGoToTheFilesOfThePeriodsYearAndTheYearsEarlierDaysToTheResults)
{
    // Just the first record of each file carries the period's first day in order_no; the second
    // has it blank.
    const YearSnapshot snapshot = 전년이월데이타생성1(ws, QDate(2026, 3, 10), firstUse);

    // Every sale of the firm in 2025, own use included; another corporation's is left out.
    EXPECT_EQ(readBack(salesFile(), "d31_date"),
              "2025-06-10/2026.03.10/한빛건설(주) 2025-06-11//한빛건설(주)");
    EXPECT_EQ(readBack(collectionFile(), "d32_date"),
              "2025-07-01/2026.03.10/한빛건설(주) 2025-08-01//한빛건설(주)");
    EXPECT_EQ(snapshot.전월k31.rowCount(), 7) << "1 January to 9 March";
    EXPECT_EQ(snapshot.전월k32.rowCount(), 2);
    EXPECT_EQ(snapshot.salesFile, "Temp/pdrt312026.dbf");
}

TEST_P(YearSnapshotOnEngine, ASpanWithoutRowsGivesOneStampedRowAndTheFirstOfJanuaryNoEarlierDays)
{
    // 1 January leaves no day of 2026 before the period, so both tables are empty, while the files
    // still get one record to hold the stamp.
    const YearSnapshot snapshot = 전년이월데이타생성1(ws, QDate(2026, 1, 1), QDate(2026, 1, 1));

    EXPECT_EQ(readBack(salesFile(), "d31_date"), "None/2026.01.01/");
    EXPECT_EQ(readBack(collectionFile(), "d32_date"), "None/2026.01.01/");
    EXPECT_TRUE(snapshot.전월k31.isEmpty());
    EXPECT_TRUE(snapshot.전월k32.isEmpty());
}

TEST_P(YearSnapshotOnEngine, AFailedReadLeavesTheYearsFilesAsTheyWere)
{
    전년이월데이타생성1(ws, QDate(2026, 3, 10), firstUse);
    const QByteArray sales = readFile(salesFile());
    const QByteArray collections = readFile(collectionFile());
    // Fails the first, second, third and fourth statement in turn. The period starts one day later
    // than in the good run, so a file rewritten too early would show by its stamp.
    for (int step : {1, 2, 3, 4}) {
        statementFaults().failNth(step);
        EXPECT_ANY_THROW(전년이월데이타생성1(ws, QDate(2026, 3, 11), firstUse)) << step;
        // Switched off again so that the fault does not reach beyond this step.
        statementFaults().failNth(0);
        EXPECT_EQ(readFile(salesFile()), sales) << step;
        EXPECT_EQ(readFile(collectionFile()), collections) << step;
    }
}

} // namespace
} // namespace jaje
