/*
 * Takes a start directory from nothing, or from a half-finished state, to usable books: it checks
 * the administrator's ID and password, furnishes the directory, opens the three databases that its
 * settings name, and fills in tables, first rows and the account. Sample rows follow if they are
 * asked for, and the indexes come last. Conditions that need not stop the work are returned as
 * notices.
 */
#include "setup/installation.h"

#include "platform/files/files.h"
#include "platform/sql/transaction.h"
#include "setup/etax_accounts.h"
#include "setup/first_rows.h"
#include "setup/sample_books.h"
#include "setup/schema.h"
#include "setup/server_tables.h"
#include "setup/start_directory.h"

namespace jaje {
namespace {

// The login screen takes no more.
void requireTypable(const QString &text, const QString &what)
{
    // Counted after trimming: blanks around ten characters pass, while blanks alone are refused.
    constexpr int longest = 10;
    if (text.trimmed().isEmpty() || text.trimmed().size() > longest)
        throw Refusal("The administrator's " + what + " must have 1 to 10 characters.");
}

} // namespace

QStringList install(const Installation &installation)
{
    requireTypable(installation.adminId, "ID");
    requireTypable(installation.adminPassword, "password");
    const QString &directory = installation.directory;
    furnishStartDirectory(directory);
    // Books that name no agent yet speak to the stand-in.
    if (!installation.etaxAgent.isEmpty())
        fillSettings(directory, "etax", {{"agent", installation.etaxAgent}});

    // Loaded after the furnishing and the agent entry, so that both are in the settings used from
    // here on.
    const Settings settings = Settings::load(directory);
    const auto open = [&](Database database) {
        return openOrCreate(settings.addressOf(database, directory, installation.sqlPassword));
    };
    const auto sales = open(Database::Sales);
    const auto shipping = open(Database::Shipping);
    const auto materials = open(Database::Materials);
    const std::vector<TableDefinition> salesTables = readSchema("sales");
    const std::vector<TableDefinition> materialsTables = readSchema("materials");

    provideTables(*sales, salesTables);
    if (settings.engine != Engine::SqlServer) {
        provideSisterDatabase(*shipping, directory, settings.sisterSalesDatabase, "sister_sales");
        provideSisterDatabase(*shipping, directory, settings.sisterShippingDatabase, "sister_shipping");
    }

    // Committed before any sample is made, because makeSampleBooks begins a transaction of its own
    // on this same connection.
    Transaction transaction(*materials);
    provideTables(*materials, materialsTables);
    provideFirstRows(*materials, installation.today);
    // Must come before setAdministrator: it widens the password column to the width of the hash
    // that is written there.
    protectPasswords(*materials);
    setAdministrator(*materials, installation.adminId.trimmed(), installation.adminPassword);
    transaction.commit();

    QStringList notices;
    // Before the indexes, which are quicker made once over all rows than kept up row by row.
    if (installation.sampleSlips >= 0 &&
        !makeSampleBooks({installation.sampleSlips, installation.today, installation.progress, directory},
                         settings, *materials, *sales, *shipping))
        notices << "The books hold data already; no sample data was made.";
    if (!installation.etaxAgent.isEmpty() && Settings::load(directory).etax.agent == installation.etaxAgent)
        notices += provideStandInAccounts(directory, Settings::load(directory));
    notices += provideIndexes(*sales, salesTables);
    notices += provideIndexes(*materials, materialsTables);
    return notices;
}

} // namespace jaje
