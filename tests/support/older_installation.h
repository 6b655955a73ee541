#pragma once

#include "frame/catalogue.h"
#include "platform/sql/connection.h"
#include "support/office.h"

namespace jaje {

// How an older installation made the tables of a schema: blank-padded CHAR, DATETIME, INT where there are no
// places, names in capitals, no keys or indexes, and two columns that the program does not know.
struct OlderTables {
    QStringList laterColumns;             // added since, so missing
    std::map<QString, int> narrowerTexts; // as narrow as they once were
};
QString olderDeclaration(const ColumnDefinition &column, Engine engine);
void createOlderTables(Connection &server, const QString &schema, const OlderTables &older = {});

// Runs jaje-setup on the directory as the firm's administrator does; what it says on its error output. The
// test fails unless it ends well.
QString runSetup(const QString &directory);

// Opens the screen of the catalogue, presses its search and print buttons, and returns the error boxes that
// it showed and the windows of its own that it left open.
QStringList searchAndPrintFaults(const Catalogue &screens, const QString &name, ScriptedMessages &messages);

} // namespace jaje
