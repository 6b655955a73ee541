#pragma once

#include "frame/catalogue.h"
#include "platform/sql/connection.h"
#include "support/databases.h"
#include "support/office.h"

#include <QTemporaryDir>

namespace jaje {

// How an older installation made the tables of a schema: blank-padded CHAR, DATETIME, INT where there are no
// places, names in capitals, no keys or indexes, and two columns that the program does not know.
struct OlderTables {
    QStringList laterColumns;             // added since, so missing
    std::map<QString, int> narrowerTexts; // as narrow as they once were
};
QString olderDeclaration(const ColumnDefinition &column, Engine engine);
void createOlderTables(Connection &server, const QString &schema, const OlderTables &older = {});

// A start directory whose databases an older installation made, with devices for a workstation on it.
class OlderInstallation : public testing::TestWithParam<Engine>
{
protected:
    OlderInstallation();

    // Connects to the database, first making it if there is none.
    std::unique_ptr<Connection> connect(Database database);
    // A workstation whose clock stands at this moment.
    std::unique_ptr<Workstation> startWorkstation(const QDateTime &now);
    static std::map<QString, int> rowCounts(Workstation &ws, const QStringList &tables);

    QTemporaryDir directory;
    ThrowAwayDatabases databases{GetParam(), directory.path()};
    Settings settings = Settings::load(directory.path());
    ScriptedMessages messages;
    RecordedPrinting printing;
    RecordedSpreadsheet spreadsheet;
};

// Runs jaje-setup on the directory as the firm's administrator does; what it says on its error output. The
// test fails unless it ends well.
QString runSetup(const QString &directory);

// Opens the screen of the catalogue, presses its search and print buttons, and returns the error boxes that
// it showed and the windows of its own that it left open.
QStringList searchAndPrintFaults(const Catalogue &screens, const QString &name, ScriptedMessages &messages);

} // namespace jaje
