/*
 * Takes a materials and a sales database in the older form through setup and then works on them as
 * a user would. The fixture makes and fills the tables; the test runs setup, starts a workstation
 * and checks the rows, passwords, dates and keys. At the end it searches and prints on each screen
 * and counts the rows again. The order matters: the counts and the lists of staff rely on the one
 * administrator that setup adds.
 */
#include "platform/secrets/password_hash.h"
#include "startup/screens.h"
#include "support/databases.h"
#include "support/older_installation.h"
#include "workstation/data_access.h"

#include <gmock/gmock.h>

namespace jaje {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Blanks at the end of texts, NULLs, dates with a time of day, and a supplier and an item stored twice.
const char *const olderRows = R"(
INSERT INTO staff (사원코드, 담당직원명, password, level) VALUES ('kim01     ', '김자재', 'tiger-77  ', 'B');
INSERT INTO staff (사원코드, password) VALUES ('lee', NULL);
INSERT INTO fday (sday, OLD_FLAG) VALUES ('2025-01-01 00:00:00', 1);
INSERT INTO kind1 VALUES ('01', '철근                ', NULL, NULL), ('04', '골재', NULL, NULL);
INSERT INTO kind2 (코드2, 중분류이름) VALUES ('01', '일반');
INSERT INTO kind4 (코드4, 거래처구분) VALUES ('01', '매입'), ('02', '소모'), ('03', NULL);
INSERT INTO jego110 (k1_code1, k1_code2, k1_code3, k1_inven, k1_size, k1_unit, k1_pri, 법인코드, 공장코드) VALUES
    ('01', '01', '0001', '철근 D10   ', '10mm', '톤', 850000, '105', '001'),
    ('04', '01', '0011', '모래', NULL, NULL, NULL, '105', '001'),
    ('04', '01', '0011', '모래', NULL, NULL, NULL, '105', '001'),
    ('01', '01', '0002', NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO jego120 (k2_code, k2_company, k2_gubun, K2_MISU00) VALUES
    ('0001', '대한철강  ', '매입', NULL), ('0002', NULL, NULL, 5000);
INSERT INTO JEGO210 (K21_DATE, K21_SLIPNO, K21_IO_TAG, K21_GUBUN, K21_12CODE, K21_12COMP, K21_11CODE, K21_11INVE,
                     K21_UNIT, K21_PRI, K21_QTY, K21_AMT, K21_VAT, 법인코드, 공장코드, OLD_MEMO) VALUES
    ('2026-02-27 00:00:00', 1, '01', '매입', '0001', '대한철강', '01010001', '철근 D10', '톤', 850000, 2.5, 2125000,
     212500, '105', '001', '이월'),
    ('2026-03-16 00:00:00', 1, '01', '매입', '0001', '대한철강', '01010001', '철근 D10', '톤', 850000, 1, 850000,
     NULL, '105', '001', NULL),
    ('2026-03-16 00:00:00', 2, '02', '소모', '0002', NULL, '04010011', '모래', NULL, NULL, NULL, NULL, NULL, '105',
     '001', NULL);
INSERT INTO g1_data (g1_code, g1_name, g1_unit, g1_gunit) VALUES ('01010001', '10mm', '톤', NULL);
INSERT INTO pdrt110 (d11_code, d11_cname) VALUES ('000001', '한길운수  ');
INSERT INTO pdrt310 (d31_date, d11_code, d31_qty, 법인코드, 공장코드) VALUES
    ('2026-03-16 00:00:00', '000001', NULL, '105', '001');
)";

// The tables whose rows are counted before and after the screens are used; they lie in both
// databases, the pdrt ones in the sales database.
const QStringList firmTables{"staff",   "fday",    "kind1",   "kind2",   "kind3",   "kind4",
                             "jego110", "jego120", "JEGO210", "g1_data", "pdrt110", "pdrt310"};

class OlderDatabase : public OlderInstallation
{
protected:
    OlderDatabase()
    {
        // Both connections close when the constructor ends, before setup opens the same databases
        // in a process of its own.
        const auto materials = connect(Database::Materials);
        const auto sales = connect(Database::Sales);
        // The slips lack K21_SERIAL, which came later, and the password column is as narrow as it once was.
        createOlderTables(*materials, "materials", {{"K21_SERIAL"}, {{"password", 10}}});
        createOlderTables(*sales, "sales");
        // A statement ends at a semicolon with a line break, so no stored text may hold that pair.
        // The last statement keeps its semicolon, because trimming took the line break after it.
        // The table's name decides the database, and a materials row with "pdrt" anywhere in its
        // text would go to the wrong one.
        for (const QString &statement : QString(olderRows).trimmed().split(";\n"))
            (statement.contains("pdrt") ? *sales : *materials).execute(Sql(statement));
    }
};
ON_BOTH_ENGINES(OlderDatabase);

TEST_P(OlderDatabase, SetupNamesTheRepeatedRowsDeletesNothingAndEveryScreenWorks)
{
    // The whole error output is compared, so a notice about another table would fail the test too.
    // The two equal rows of item 0011 are named once.
    const QString notices = runSetup(directory.path());
    EXPECT_EQ(notices, "jego110 has no key, because these rows occur more than once:\n"
                       "  k1_code1=04, k1_code2=01, k1_code3=0011, 법인코드=105, 공장코드=001\n");

    const auto ws = startWorkstation({{2026, 3, 16}, {9, 30}});
    EXPECT_THAT(messages.take(), IsEmpty());
    // These are the rows of the INSERT statements, with both copies of the repeated item and
    // supplier 0002 without a name. Only staff has one more: kim01, lee and the administrator make
    // 3.
    const std::map<QString, int> expected{{"staff", 3},   {"fday", 1},    {"kind1", 2},   {"kind2", 1},
                                          {"kind3", 0},   {"kind4", 3},   {"jego110", 4}, {"jego120", 2},
                                          {"JEGO210", 3}, {"g1_data", 1}, {"pdrt110", 1}, {"pdrt310", 1}};
    EXPECT_EQ(rowCounts(*ws, firmTables), expected) << "the administrator is the only row added";

    // The passwords are hashed in a column wide enough for them; the old IDs still log in.
    const Table staff = readRows(*ws, "staff").orderBy({"사원코드"});
    // The blanks after kim01 are gone and the NULL level of lee reads as empty text. The order by
    // ID also fixes the places used below: kim01 is row 1 and lee is row 2.
    EXPECT_THAT(lines(staff.select({"사원코드", "level"})), ElementsAre("admin|A", "kim01|B", "lee|"));
    // The old password was stored with two blanks at its end, yet it must match without them, as
    // its owner types it.
    EXPECT_TRUE(passwordMatches("tiger-77", staff[1]["password"].text()));
    EXPECT_FALSE(passwordMatches("", staff[2]["password"].text()))
        << "an account without a password stays shut";
    // The column began with a width of 10, too narrow for a hash.
    EXPECT_GE(findColumn(ws->nhnd().describe({"staff"}), u"password")->width, passwordHashWidth);

    // Dates in DATETIME read as dates; the column that came later is there.
    EXPECT_EQ(readRows(*ws, "fday")[0]["sday"].date(), QDate(2025, 1, 1));
    // Two of the three slips are of 16 March; the third is of 27 February.
    EXPECT_EQ(readRows(*ws, "JEGO210", onDay("K21_DATE", {2026, 3, 16})).rowCount(), 2);
    EXPECT_NE(findColumn(ws->nhnd().describe({"JEGO210"}), u"K21_SERIAL"), nullptr);

    // Where no row stood in the way, the key holds from now on.
    EXPECT_THROW(insertRow(*ws, "jego120", {{"k2_code", "0001"}}), SqlFailure);
    // The stored ID is kim01, so the key must take capitals and small letters as the same.
    EXPECT_THROW(insertRow(*ws, "staff", {{"사원코드", "KIM01"}}), SqlFailure);
    // jego110 got no key, so even a third row of item 0011 goes in. It names no 법인코드, and by that
    // NULL the next statement removes it alone: the two older rows have 105 there, and the other
    // row with a NULL is item 0002.
    EXPECT_NO_THROW(
        insertRow(*ws, "jego110", {{"k1_code1", "04"}, {"k1_code2", "01"}, {"k1_code3", "0011"}}));
    deleteRows(*ws, "jego110", Sql("k1_code3 = '0011' AND 법인코드 IS NULL"));

    // Comes after the trial row is gone, so the screens and the last count see the same rows as
    // the first count.
    const Catalogue screens = allScreens(*ws);
    QStringList faults;
    for (const QString &name : screens.names())
        faults += searchAndPrintFaults(screens, name, messages);
    // One list for all screens, so a failure names each faulty screen and not just the first.
    EXPECT_THAT(faults, IsEmpty());
    // Searching and printing must leave the number of rows in each table as it was.
    EXPECT_EQ(rowCounts(*ws, firmTables), expected);
}

} // namespace
} // namespace jaje
