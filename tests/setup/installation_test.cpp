/*
 * Installs the program into directories, both by calling install and by running the jaje-setup
 * binary, and checks what is left on disk and in the database. Repeated installs must keep the
 * firm's data, bring older tables up to date and replace readable passwords. The fixture's Office
 * is already installed when a test body starts, so installAgain is a second run over live data.
 * The program tests work through standard input, exit codes and printed SQL instead.
 */
#include "platform/dbase/dbase_file.h"
#include "platform/files/files.h"
#include "platform/secrets/password_hash.h"
#include "platform/secrets/secret_box.h"
#include "setup/installation.h"
#include "setup/schema.h"
#include "support/office.h"
#include "workstation/data_access.h"

#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>

#include <gmock/gmock.h>

namespace jaje {
namespace {

using testing::ElementsAre;

// Searches the raw bytes of every file below the directory, hidden ones included, so a secret is
// found in a database or DBF file as well as in a text file. An empty list means that no file
// holds these bytes in this form.
QStringList filesHolding(const QString &directory, const QByteArray &secret)
{
    QStringList files;
    for (QDirIterator file(directory, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         file.hasNext();) {
        // next() moves the iterator on and returns the new path; filePath() then still names the
        // file just read.
        if (readFile(file.next()).contains(secret))
            files << file.filePath();
    }
    return files;
}

class Installing : public testing::TestWithParam<Engine>
{
protected:
    // The day lies years after the office's own, so a rerun that overwrote the stored fday would
    // be noticed.
    QStringList installAgain(const QString &admin)
    {
        return install({.directory = office.directory(),
                        .adminId = admin,
                        .adminPassword = "new",
                        .sqlPassword = qEnvironmentVariable("JAJE_SQL_PASSWORD"),
                        .today = {2030, 1, 1}});
    }

    Office office{GetParam()};
};
ON_BOTH_ENGINES(Installing);

TEST_P(Installing, LeavesADirectoryThatStartsSilentlyAndHoldsNoPassword)
{
    EXPECT_THAT(office.messages.take(), ElementsAre());
    EXPECT_THAT(lines(office.ws.kind4), ElementsAre("01|매입", "02|소모"));
    EXPECT_THAT(filesHolding(office.directory(), Office::adminPassword), ElementsAre());
}

TEST_P(Installing, RunAgainItKeepsWhatTheFirmHasChanged)
{
    const QString layout = office.ws.path("PRINT/머리글.layout");
    saveFile(layout, "# ours");
    // One change by the firm in each place that a rerun could reset: a print layout, a kind4 name
    // and the staff level.
    updateRows(office.ws, "kind4", {{"거래처구분", "입고"}}, "코드4 = '01'");
    updateRows(office.ws, "staff", {{"level", "C"}}, "1 = 1");

    // ADMIN is given in capitals while the stored code is admin. The single staff row expected
    // below shows that the two count as the same person and that no second administrator is added.
    EXPECT_THAT(installAgain("ADMIN"), ElementsAre());
    const auto ws = office.startWorkstation();
    EXPECT_EQ(readFile(layout), "# ours");
    EXPECT_THAT(lines(ws->kind4), ElementsAre("01|입고", "02|소모"));
    EXPECT_THAT(lines(readRows(*ws, "fday")), ElementsAre("2026.03.16"));
    // The administrator named in the rerun is the exception to keeping the firm's changes: level C
    // goes back to A and the password becomes the new one.
    EXPECT_THAT(lines(readRows(*ws, "staff", {}, "사원코드, level")), ElementsAre("admin|A"));
    EXPECT_TRUE(passwordMatches("new", readRows(*ws, "staff")[0]["password"].text()));
}

TEST_P(Installing, BringsAnOlderInstallationUpWithoutLosingARow)
{
    // Builds the older state by hand: staff has no 담당직원명, its codes and passwords are padded with
    // blanks and partly NULL, and kind1 holds code 01 twice.
    for (const char *statement :
         {"DROP TABLE staff",
          "CREATE TABLE staff (사원코드 CHAR(10), PASSWORD CHAR(10), level CHAR(1), 부서 CHAR(8))",
          "INSERT INTO staff VALUES ('kim01     ', 'tiger-77  ', 'B', '자재'), ('lee', NULL, NULL, NULL)",
          "DROP TABLE kind1", "CREATE TABLE kind1 (코드1 CHAR(2), 대분류이름 CHAR(20))",
          "INSERT INTO kind1 VALUES ('01', '철근'), ('01', '강재'), ('02', '유류')"})
        office.ws.nhnd().execute(statement);

    // The repeated code 01 rules out a unique key on kind1. The install reports it and goes on,
    // and the three rows are all kept.
    EXPECT_THAT(installAgain("boss"),
                ElementsAre("kind1 has no key, because these rows occur more than once:\n  코드1=01"));
    const auto ws = office.startWorkstation();
    // Sorted by code the rows are boss, kim01, lee, so staff[1] below is kim01. NULL columns read
    // as empty text.
    const Table staff = readRows(*ws, "staff").orderBy({"사원코드"});
    EXPECT_THAT(lines(staff.select({"사원코드", "담당직원명", "level", "부서"})),
                ElementsAre("boss|관리자|A|", "kim01||B|자재", "lee|||"));
    // The old column held the password padded to ten characters; the padding must be gone before
    // hashing, or the user could not log in with tiger-77.
    EXPECT_TRUE(passwordMatches("tiger-77", staff[1]["password"].text()));
    EXPECT_THAT(filesHolding(office.directory(), "tiger-77"), ElementsAre());
    EXPECT_EQ(ws->kind1.rowCount(), 3);
    // The staff key ignores case, so LEE collides with the migrated lee.
    EXPECT_THROW(insertRow(*ws, "staff", {{"사원코드", "LEE"}}), SqlFailure);
}

TEST(SetupDrives, PutsTheReadablePasswordsOfAnOlderDriveTableIntoProtectedForm)
{
    Office office;
    const QString table = office.ws.path("TDBF/drive.dbf");
    DbaseTable older(
        {{"종류", Kind::Text, 20}, {"drive", Kind::Text, 1}, {"id", Kind::Text, 10}, {"pw", Kind::Text, 10}});
    older.append({{"종류", "시험실"}, {"drive", "J"}, {"id", "lab"}, {"pw", "tiger-77"}});
    older.append({{"종류", "사무실"}, {"drive", "H"}});
    saveFile(table, older.content());
    // The key reaches install through the environment, as base64. It is removed afterwards because
    // the variable belongs to the whole test process and would carry over to later tests.
    const QByteArray key = newSecretKey();
    qputenv(Settings::driveKeyVariable, key.toBase64());

    install(
        {.directory = office.directory(), .adminId = "admin", .adminPassword = "new", .today = {2030, 1, 1}});
    qunsetenv(Settings::driveKeyVariable);

    EXPECT_THAT(filesHolding(office.directory(), "tiger-77"), ElementsAre());
    const Table rows = DbaseFile(table).read();
    ASSERT_EQ(rows.rowCount(), 2);
    // Asserted first, because the next line dereferences the result.
    ASSERT_TRUE(unprotect(rows[0]["pw"].text(), key));
    EXPECT_EQ(unprotect(rows[0]["pw"].text(), key)->reveal(), "tiger-77");
    // A row without a password stays blank instead of getting a protected form of the empty text.
    EXPECT_EQ(rows[1]["pw"].text(), "");
    EXPECT_EQ(rows[0]["id"].text(), "lab");
}

TEST(SetupProgram, TakesThePasswordFromStandardInputAndRefusesAnUntypableOne)
{
    const QTemporaryDir parent;
    // Runs the setup program on a directory whose name has a space and Korean letters. Closing the
    // write channel gives the program its end of input, without which a read of standard input
    // could wait on.
    const auto run = [&](const QByteArray &input) {
        QProcess setup;
        setup.start(BINARY_DIR "/jaje-setup", {parent.filePath("새 사무실"), "--admin", "kim"});
        setup.write(input);
        setup.closeWriteChannel();
        setup.waitForFinished();
        return setup.exitCode();
    };
    // Eleven characters and an empty input are refused, and neither run may leave the directory
    // behind. The accepted password has nine characters, among them a quote, a semicolon and a
    // brace.
    EXPECT_EQ(run("elevenchars\n"), 1);
    EXPECT_EQ(run(""), 1);
    EXPECT_FALSE(QFile::exists(parent.filePath("새 사무실")));
    EXPECT_EQ(run("q7!Zx;}'k\n"), 0);
    Connection materials({Engine::Sqlite, parent.filePath("새 사무실/db/materials.sqlite")});
    EXPECT_TRUE(
        passwordMatches("q7!Zx;}'k", materials.read(Select("staff").columns("password")).at(0, 0).text()));
}

TEST(SetupProgram, ADryRunWordsTheNewBooksForTheEngineOfTheSettingsAndTouchesNothing)
{
    struct Case {
        const char *engine;
        bool withSister; // whose tables are kept in a schema of their own
        const char *staff;
        const char *key;
    };
    // The key on staff must ignore case on both engines. SQL Server gets this from the CI
    // collation of the column, PostgreSQL from an index over LOWER(사원코드).
    const Case cases[] = {
        Case{
            "sqlserver", false,
            "CREATE TABLE staff (사원코드 NVARCHAR(10) COLLATE Korean_Wansung_CI_AS NOT NULL, "
            "담당직원명 NVARCHAR(20) DEFAULT '', password NVARCHAR(128) DEFAULT '', level NVARCHAR(1) DEFAULT '');",
            "CREATE UNIQUE INDEX staff_key ON staff (사원코드);"},
        Case{"postgresql", true,
             "CREATE TABLE staff (사원코드 VARCHAR(10) NOT NULL, 담당직원명 VARCHAR(20) DEFAULT '', "
             "password VARCHAR(128) DEFAULT '', level VARCHAR(1) DEFAULT '');",
             "CREATE UNIQUE INDEX staff_key ON staff (LOWER(사원코드));"},
    };
    // Counts the tables from the same schema definitions that the setup uses, so the expected
    // number follows when a table is added.
    const auto tablesIn = [](std::initializer_list<const char *> schemas) {
        qsizetype count = 0;
        for (const char *schema : schemas)
            count += qsizetype(readSchema(schema).size());
        return count;
    };
    for (const Case &expected : cases) {
        // Without the sister company the script covers two schemas; with it, two more are added,
        // which also accounts for the two CREATE SCHEMA lines expected below.
        const qsizetype tables = tablesIn({"sales", "materials"}) +
                                 (expected.withSister ? tablesIn({"sister_sales", "sister_shipping"}) : 0);
        const QTemporaryDir directory;
        saveFile(directory.filePath("jaje.ini"), QByteArray("[database]\nengine=") + expected.engine);
        QProcess setup;
        setup.start(BINARY_DIR "/jaje-setup", {directory.path(), "--dry-run"});
        // Nothing was written before the close, so a dry run has to succeed without a password.
        setup.closeWriteChannel();
        setup.waitForFinished();
        const QStringList script =
            QString::fromUtf8(setup.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);

        EXPECT_EQ(setup.exitCode(), 0) << expected.engine;
        EXPECT_EQ(script.filter(QRegularExpression("^CREATE TABLE ")).size(), tables) << expected.engine;
        EXPECT_EQ(script.filter(QRegularExpression("^CREATE SCHEMA ")).size(), expected.withSister ? 2 : 0)
            << expected.engine;
        EXPECT_TRUE(script.contains(expected.staff)) << expected.engine;
        EXPECT_TRUE(script.contains(expected.key)) << expected.engine;
        // The filter keeps comment lines and CREATE statements that end in a semicolon on the same
        // line. Comparing it with the whole script proves that no other kind of line was printed.
        EXPECT_EQ(script.filter(QRegularExpression("^(--|CREATE .*;$)")), script) << expected.engine;
        EXPECT_EQ(QDir(directory.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                  QStringList{"jaje.ini"});
    }
}

} // namespace
} // namespace jaje
