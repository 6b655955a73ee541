/*
 * Builds databases in the column types of an older installation, then runs setup and the screens
 * over them. createOlderTables reads the current schema and has olderDeclaration phrase each
 * column, so the tables follow the schema apart from the differences that a test asks for. A
 * fixture makes and fills its databases through connect, calls runSetup on the directory and then
 * starts a workstation on that same directory. The fixture's messages are shared with
 * searchAndPrintFaults, which empties them and reads them back.
 */
#include "support/older_installation.h"

#include "setup/schema.h"
#include "setup/server_tables.h"
#include "support/clerk.h"
#include "workstation/data_access.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace jaje {

QString olderDeclaration(const ColumnDefinition &column, Engine engine)
{
    // Nine digits always fit a 32-bit INT, ten may not: width 9 without places gives INT, width 10
    // gives DECIMAL(10, 0), and width 4 with 1 place gives DECIMAL(4, 1).
    QString type;
    if (column.kind == Kind::Date)
        type = engine == Engine::Sqlite ? "DATETIME" : "TIMESTAMP";
    else if (column.kind == Kind::Text)
        type = QString("CHAR(%1)").arg(column.width);
    else if (column.places == 0 && column.width < 10)
        type = "INT";
    else
        type = QString("DECIMAL(%1, %2)").arg(column.width).arg(column.places);
    return column.name.toUpper() + " " + type;
}

void createOlderTables(Connection &server, const QString &schema, const OlderTables &older)
{
    for (const TableDefinition &table : readSchema(schema)) {
        if (table.isOutside)
            continue;
        QStringList columns;
        // Taken by value, because the width may be overwritten below.
        for (ColumnDefinition column : table.columns) {
            if (older.laterColumns.contains(column.name))
                continue;
            if (const auto narrower = older.narrowerTexts.find(column.name);
                narrower != older.narrowerTexts.end())
                column.width = narrower->second;
            columns << olderDeclaration(column, server.engine());
        }
        // These two stand last, so an INSERT without a column list has to give two more values at
        // its end.
        columns << "OLD_MEMO CHAR(20)"
                << "OLD_FLAG INT";
        server.execute(Sql("CREATE TABLE " + table.name.table + " (" + columns.join(", ") + ")"));
    }
}

OlderInstallation::OlderInstallation()
{
    QDir().mkpath(directory.filePath("db"));
}

std::unique_ptr<Connection> OlderInstallation::connect(Database database)
{
    return openOrCreate(settings.addressOf(database, directory.path(), settings.sqlPassword().value_or("")));
}

std::unique_ptr<Workstation> OlderInstallation::startWorkstation(const QDateTime &now)
{
    return jaje::startWorkstation(directory.path(), {[now] { return now; }, messages, printing, spreadsheet,
                                                     [](const QString &) { return false; }, [] {}});
}

std::map<QString, int> OlderInstallation::rowCounts(Workstation &ws, const QStringList &tables)
{
    std::map<QString, int> counts;
    for (const QString &table : tables)
        counts[table] = readRows(ws, table).rowCount();
    return counts;
}

QString runSetup(const QString &directory)
{
    QProcess setup;
    setup.start(BINARY_DIR "/jaje-setup", {directory, "--admin", Office::adminId});
    setup.write(QByteArray(Office::adminPassword) + "\n");
    // The end of input follows the one password line, so setup cannot wait for more.
    setup.closeWriteChannel();
    // EXPECT and not ASSERT, since ASSERT cannot leave a function that returns a value. The text
    // is returned even after a failure.
    EXPECT_TRUE(setup.waitForFinished(60'000));
    EXPECT_EQ(setup.exitCode(), 0);
    return QString::fromUtf8(setup.readAllStandardError());
}

QStringList searchAndPrintFaults(const Catalogue &screens, const QString &name, ScriptedMessages &messages)
{
    messages.shown.clear();
    const std::unique_ptr<Screen> screen = screens.make(name, nullptr);
    // A window that a button opens of its own would wait for a user who is not there.
    QTimer watch;
    QStringList faults;
    // A modal window runs an event loop of its own inside searchAndPrint, and the timer still
    // fires there. The screen itself is left alone, as it may be the active modal window.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal != screen.get()) {
            faults << name + " left open " + modal->objectName();
            modal->close();
        }
    });
    watch.start(200);
    screen->show();
    QTest::qWait(50);
    clerk::searchAndPrint(*screen);
    screen->close();
    for (const Message &message : messages.shown) {
        if (message.title == "에러 발생" || message.sign == Sign::Stop)
            faults << name + ": " + message.text.section(u'\n', 0, 1);
    }
    return faults;
}

} // namespace jaje
