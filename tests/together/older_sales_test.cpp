/*
 * Takes the sales books of an older installation through setup, next to a table in the materials
 * database that belongs to another program, the e-tax agent. The fixture makes and fills both
 * databases and keeps its materials connection, through which the test takes exact pictures of the
 * agent's rows and columns. These are compared after setup and again after each screen has
 * searched and printed. Only then does the test drop an invoice's rows from that table, since this
 * changes what the pictures are compared with.
 */
#include "etax/operations.h"
#include "sales/quotations.h"
#include "sales/statements.h"
#include "startup/screens.h"
#include "support/databases.h"
#include "support/older_installation.h"
#include "workstation/data_access.h"

#include <gmock/gmock.h>

namespace jaje {
namespace {

using testing::IsEmpty;

// The sales books of an older installation: blanks at the end of codes and names, dates with a time of day,
// NULLs, and a statement issued electronically whose lines sit in two months.
const char *const olderSales = R"(
INSERT INTO pdrt110 (d11_code, d11_cname, d11_name, d11_cno, d11_uptae, d11_jong, d11_addr, d11_email, d11_mgcode,
                     d15_code, d15_name, d11_관리번호, d11_거래구분, OLD_MEMO) VALUES
    ('100001', '한길건설                      ', '김한길  ', '123-45-67890', '건설업', '토목건축', '경산시 중방동',
     'office@example.com  ', '1', '01', '박영업', '거래처별', '매출', '옛 거래처'),
    ('200002', '경산시청', NULL, '234-56-78901', NULL, NULL, NULL, NULL, '2', NULL, NULL, NULL, NULL, NULL);
INSERT INTO pdrt165 (d11_code, d16_code, d16_cname, d15_code, d31_code) VALUES
    ('100001', '0001', '중방동 현장                              ', '01', '1'),
    ('100001', '0002', '옥산동 현장', NULL, NULL),
    ('200002', '0001', '시청 별관', NULL, '2');
INSERT INTO pdrt140 (d14_code, d14_name) VALUES ('0001', '25-21-150                     '), ('0002', '25-24-120');
INSERT INTO pdrt0000 (d11_code, d16_code, d11_cname, d16_cname, D_AMT000) VALUES
    ('100001', '0001  ', '한길건설', '중방동 현장', 1100000), ('200002', '0001', '경산시청', NULL, NULL);
INSERT INTO pdrt310 (d31_date, d31_mgcode, d11_code, d11_cname, d16_code, d16_cname, d14_code, d14_name, d31_code,
                     d31_name, d15_code, d15_name, d31_chgb, d31_qty, d31_pri, d31_amt, d31_vat, balhaeng, bal_date,
                     d31_gubun, hon, 법인코드, 공장코드, OLD_FLAG) VALUES
    ('2026-02-27 08:30:00', '1', '100001', '한길건설', '0001', '중방동 현장', '0001', '25-21-150', '1', '민수', '01',
     '박영업', '1', 6, 60000, 360000, 36000, 2, '2026-02-28 00:00:00', '1', 0, '105', '001', 1),
    ('2026-03-02 14:20:00', '1', '100001', '한길건설', '0001', '중방동 현장', '0001', '25-21-150', '1', '민수', '01',
     '박영업', '1', 12.5, 60000, 750000, 75000, NULL, NULL, '1', NULL, '105', '001', NULL),
    ('2026-03-16 23:59:00', '1', '100001', '한길건설', '0002  ', '옥산동 현장', '0002', '25-24-120', '1', '민수', NULL,
     NULL, '1', 3, 65000, 195000, 19500, NULL, NULL, '1', NULL, '105', '001', NULL),
    ('2026-03-05 00:00:00', '2', '200002', '경산시청', '0001', '시청 별관', '0001', '25-21-150', '2', '관수', NULL,
     NULL, '2', 4, 55000, 220000, NULL, NULL, NULL, '5', NULL, '105', '001', NULL);
INSERT INTO pdrt320 (d32_date, d11_code, d11_cname, d16_code, d16_cname, d14_name, d32_amt, d32_vat, d31_dc,
                     d32_cgubun, 법인코드) VALUES
    ('2026-03-10 10:00:00', '100001', '한길건설', '0001', '중방동 현장', '현금', 500000, NULL, NULL, '1', '105'),
    ('2026-03-16 17:45:00', '200002', '경산시청', NULL, NULL, '어음', 100000, 0, 1000, '2', '105');
INSERT INTO pdrt560 (s_date, e_date, d31_wdate, d11_code, d11_cname, d16_code, d16_cname, d52_si, d52_yo, qty1, amt1,
                     vat1, d_gubun, d_gono, d5b_remk, d14_name, d15_name, 청구처코드) VALUES
    ('2026-02-01 00:00:00', '2026-02-28 00:00:00', '2026-02-28 00:00:00', '100001', '한길건설', NULL, NULL, 1, '청구',
     6, 360000, 36000, '1', NULL, NULL, '발행', '승인', NULL);
INSERT INTO pdrt561 (d31_date, d11_code, d11_cname, d16_code, d16_cname, d14_code, d14_name, d31_code, d31_name,
                     d15_code, d15_name, d31_chgb, d31_qty, d31_pri, d31_amt, d31_vat, seri, d52_yo, d52_si, baldate,
                     d31_mgcode, sujun) VALUES
    ('2026-02-27 08:30:00', '100001', '한길건설', '0001', '중방동 현장', '0001', '25-21-150', '1', '민수', '01',
     '박영업', '1', 6, 60000, 360000, 36000, 1, '청구', 1, '2026-02-28 00:00:00', '1', 0);
INSERT INTO pdrt5b0 (P_DATE, S_DATE, D11_code, D11_cname, D16_code, D16_cname, D5b_remk, D5b_gul, D5b_nap,
                     D5b_15name, si, gubun) VALUES
    ('2026-03-03 00:00:00', '2026-04-02 00:00:00', '100001', '한길건설  ', '0001', '중방동 현장', '운반비 포함', NULL,
     NULL, NULL, 1, '부가세별도');
INSERT INTO pdrt5b1 (D11_code, D11_CNAME, D16_code, D16_CNAME, D14_code, D14_NAME, BAL_DATE, d31_qty, d31_pri,
                     d31_amt, d31_vat, d31_remk, si, si1) VALUES
    ('100001', '한길건설', '0001', '중방동 현장', '0001', '25-21-150', '2026-03-03 00:00:00', 100, 60000, 6000000,
     600000, NULL, 1, 1);
)";

// The materials books that the program needs to start: an account and the first day of use.
const char *const olderMaterials = R"(
INSERT INTO staff (사원코드, 담당직원명, password, level) VALUES ('kim01     ', '김영업', 'tiger-77  ', 'B');
INSERT INTO fday (sday) VALUES ('2025-01-01 00:00:00');
)";

// The e-tax agent's table as the agent keeps it: its own columns, its serials padded, NULLs.
QString agentTable(Engine engine)
{
    // Made by hand and not by createOlderTables, as the older types and the two extra columns of
    // that function would not give the agent's own declaration. Only the type of REGDATE depends
    // on the engine.
    return QString("CREATE TABLE TSMILEINVOICE (SERIALNUM VARCHAR(24), SEQNO INT, ITEMNAME VARCHAR(100), "
                   "ITEMXML TEXT, SENDYN CHAR(1), REGDATE %1)")
        .arg(engine == Engine::Sqlite ? "DATETIME" : "TIMESTAMP");
}
// Two rows share the serial 2026-02-001, one padded with three blanks and one without. The others
// carry NULLs, an empty text, and XML with blanks both inside and at its end, so that trimming or
// tidying by setup or a screen would show in a snapshot.
const char *const agentRows = R"(
INSERT INTO TSMILEINVOICE VALUES
    ('2026-02-001   ', 1, '25-21-150  ', '<Line seq="1"/>', 'Y', '2026-02-28 10:30:00'),
    ('2026-02-001', 2, NULL, NULL, NULL, NULL),
    ('2026-03-007  ', 1, '', '<Line seq="1">  </Line>  ', 'N', '2026-03-16 11:00:00');
)";
// In the order of the table's declaration; a snapshot lists its values in this order, so the
// serial comes first in each row.
const QStringList agentColumns{"SERIALNUM", "SEQNO", "ITEMNAME", "ITEMXML", "SENDYN", "REGDATE"};

// The tables whose rows are counted before and after the screens are used. All of them lie in the
// sales database.
const QStringList salesTables{"pdrt110", "pdrt165", "pdrt140", "pdrt0000", "pdrt310",
                              "pdrt320", "pdrt560", "pdrt561", "pdrt5b0",  "pdrt5b1"};

class OlderSalesDatabase : public OlderInstallation
{
protected:
    // The materials member is initialized before this body runs, so it can be used here at once.
    // The sales connection is local and closes when the body ends.
    OlderSalesDatabase()
    {
        const auto sales = connect(Database::Sales);
        createOlderTables(*materials, "materials");
        createOlderTables(*sales, "sales");
        materials->execute(Sql(agentTable(GetParam())));
        // The agent's rows are added as one whole statement after the split. They still have the
        // line breaks around them, which is why each statement is trimmed before it runs.
        const QStringList materialsRows = QString(olderMaterials).trimmed().split(";\n") << agentRows;
        for (const QString &statement : materialsRows)
            materials->execute(Sql(statement.trimmed()));
        // The text is trimmed before the split, so the pieces begin with their INSERT. A semicolon
        // with a line break inside a stored text would cut a statement in two.
        for (const QString &statement : QString(olderSales).trimmed().split(";\n"))
            sales->execute(Sql(statement));
    }

    // Each row of the agent's table as its values stand, every blank and time of day kept, in order.
    QStringList agentSnapshot()
    {
        // The mark # goes behind each value, so blanks at its end stay inside the text even if
        // reading trims it: the padded serial becomes "2026-02-001   #". An empty text becomes
        // "#". A NULL joined with the mark stays NULL, and COALESCE then writes the word NULL, so
        // the two can be told apart.
        QStringList values;
        std::vector<Field> fields;
        // The expressions have no names of their own, so each gets a field with its column's name,
        // by which the loop below reads it.
        for (const QString &column : agentColumns) {
            values << "COALESCE(CAST(" + column + " AS TEXT) || '#', 'NULL')";
            fields.push_back({column});
        }
        QStringList rows;
        for (const TableRow row :
             materials->read(Sql("SELECT " + values.join(", ") + " FROM TSMILEINVOICE"), fields)) {
            QStringList texts;
            for (const QString &column : agentColumns)
                texts << row[column].text();
            rows << texts.join(u'|');
        }
        // The SELECT asks for no order and the database may return the rows in another one next
        // time, so they are sorted before they are compared.
        rows.sort();
        return rows;
    }
    // One text for each column with its name, kind, width and places, the kind as its number in
    // the enumeration. The order is the one that describe gives, so a column moved, added, widened
    // or changed in kind makes the lists differ.
    QStringList agentDeclaration()
    {
        QStringList columns;
        for (const ColumnDefinition &column : materials->describe({"TSMILEINVOICE"}))
            columns << QString("%1 %2 %3 %4")
                           .arg(column.name)
                           .arg(int(column.kind))
                           .arg(column.width)
                           .arg(column.places);
        return columns;
    }

    // Stays open for the whole test, beside the connections of setup and the workstation, so that
    // the snapshots can be taken at any point. The base class is built first, which connect needs
    // for its directory and settings.
    std::unique_ptr<Connection> materials = connect(Database::Materials);
};
ON_BOTH_ENGINES(OlderSalesDatabase);

TEST_P(OlderSalesDatabase, SetupLeavesTheAgentsTableAsItWasAndEveryScreenWorks)
{
    // Taken before setup runs, as the state that everything later is measured against.
    const QStringList agentRowsBefore = agentSnapshot();
    const QStringList agentColumnsBefore = agentDeclaration();
    // Guards the comparisons below: two empty snapshots would be equal and prove nothing.
    ASSERT_EQ(agentRowsBefore.size(), 3);
    // Setup must have nothing to report, since no row of these books is stored twice.
    EXPECT_EQ(runSetup(directory.path()), "");
    EXPECT_EQ(agentSnapshot(), agentRowsBefore);
    // The rows could survive while a column is widened or changed in type, so the declaration is
    // compared as well.
    EXPECT_EQ(agentDeclaration(), agentColumnsBefore);

    // The clock stands one day after the latest rows of pdrt310 and pdrt320, which are of 16 March
    // 2026.
    const auto ws = startWorkstation({{2026, 3, 17}, {9, 30}});
    EXPECT_THAT(messages.take(), IsEmpty());
    // Exactly the rows of the INSERT statements, so setup may neither drop nor add one in these
    // tables.
    const std::map<QString, int> expected{{"pdrt110", 2}, {"pdrt165", 3}, {"pdrt140", 2}, {"pdrt0000", 2},
                                          {"pdrt310", 4}, {"pdrt320", 2}, {"pdrt560", 1}, {"pdrt561", 1},
                                          {"pdrt5b0", 1}, {"pdrt5b1", 1}};
    EXPECT_EQ(rowCounts(*ws, salesTables), expected);
    // Found by the day whatever its time, and by the customer and site whatever their blanks.
    EXPECT_EQ(quotationLines(*ws, {2026, 3, 3}, 1).rowCount(), 1);
    // The date given is 1 February, while the statement is dated the 28th and its line the 27th:
    // the month and the serial must be enough to find it.
    EXPECT_EQ(linesOf(*ws, {{2026, 2, 1}, 1}).rowCount(), 1);
    EXPECT_TRUE(hasStatementFor(*ws, {2026, 2, 1}, "100001", ""));

    // The screens run on the converted books with their NULLs and padded texts. The faults of all
    // of them are gathered first, so that a failure shows the whole list.
    const Catalogue screens = allScreens(*ws);
    QStringList faults;
    for (const QString &name : screens.names())
        faults += searchAndPrintFaults(screens, name, messages);
    EXPECT_THAT(faults, IsEmpty());
    // Searching and printing must leave the number of rows in each table as it was.
    EXPECT_EQ(rowCounts(*ws, salesTables), expected);
    // The screens, too, must leave the agent's rows as they were, down to the blanks.
    EXPECT_EQ(agentSnapshot(), agentRowsBefore);

    // The issue of an invoice with its statement drops the agent's rows of its serial, padded or not.
    dropAttachedRows(*ws, "2026-02-001");
    // Two of the three rows go: the padded and the plain form of 2026-02-001 count as one serial.
    EXPECT_EQ(agentSnapshot().size(), 1);
    // The row that stays is the one of 2026-03-007, with its two blanks still before the mark, so
    // dropping rows has not rewritten the others.
    EXPECT_TRUE(agentSnapshot().first().startsWith("2026-03-007  #|"));
}

} // namespace
} // namespace jaje
