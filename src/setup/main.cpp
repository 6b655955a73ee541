/*
 * Reads the command line, then either prints the statements of a dry run or hands an Installation
 * to setUp, which obtains the passwords and calls install. Statements go to standard output,
 * notices and errors to standard error. main returns 2 for wrong usage, 1 after an exception and 0
 * when the work is done.
 */
#include "platform/secrets/key_store.h"
#include "platform/values/failure.h"
#include "setup/dry_run.h"
#include "setup/installation.h"
#include "setup/terminal.h"
#include "workstation/settings.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <iostream>

using namespace jaje;

namespace {

void setUp(Installation installation)
{
    installation.adminPassword = readSecret("Administrator password (관리자 암호): ");
    const Settings settings = Settings::load(installation.directory);
    const std::optional<QString> known = settings.sqlPassword();
    // SQLite is never asked about, and a password that the settings can already supply is used
    // without a prompt.
    const bool asksForSqlPassword = settings.engine != Engine::Sqlite && !known;
    installation.sqlPassword = asksForSqlPassword ? readSecret("SQL password: ") : known.value_or("");

    for (const QString &notice : install(installation))
        std::cerr << notice.toStdString() << '\n';
    if (asksForSqlPassword) // only now is it known to be right
        keystore::write(settings.passwordKey(), installation.sqlPassword);
}

} // namespace

int main(int argc, char **argv)
{
    // Must exist before the arguments are processed and before applicationDirPath is called.
    const QCoreApplication application(argc, argv);
    QCommandLineParser arguments;
    arguments.setApplicationDescription("Makes or completes a start directory for jaje and its databases.\n"
                                        "The administrator's password is read from standard input.");
    arguments.addHelpOption();
    arguments.addPositionalArgument("DIR", "The start directory.");
    arguments.addOption({"admin", "The administrator's user ID.", "ID"});
    arguments.addOption({"sample", "Fill empty books with sample data of N slips.", "N"});
    arguments.addOption({"dry-run", "Only write the statements that would make new books for the engine that "
                                    "DIR's settings name, and touch nothing."});
    arguments.process(application);

    bool isCount = true;
    // Without --sample this is -1, which install takes as no sample at all, whereas --sample 0
    // still asks for sample books. Text such as 5x clears isCount.
    const int slips = arguments.isSet("sample") ? arguments.value("sample").toInt(&isCount) : -1;
    const bool isDryRun = arguments.isSet("dry-run");
    // The two flags are equal when --admin and --dry-run are both given or both absent; exactly
    // one of them is wanted. --sample goes only with --admin.
    if (arguments.positionalArguments().size() != 1 || arguments.isSet("admin") == isDryRun || !isCount ||
        (arguments.isSet("sample") && (slips < 0 || isDryRun))) {
        std::cerr << "Usage: jaje-setup DIR --admin ID [--sample N]\n"
                     "       jaje-setup DIR --dry-run\n";
        return 2;
    }
    // Made absolute once, so that later uses of the path do not depend on the working directory.
    const QString directory = QDir(arguments.positionalArguments().first()).absolutePath();

    try {
        if (isDryRun) {
            for (const QString &statement : newBooksScript(Settings::load(directory), directory))
                std::cout << statement.toStdString() << '\n';
            return 0;
        }
        setUp({.directory = directory,
               .adminId = arguments.value("admin"),
               .today = QDate::currentDate(),
               .sampleSlips = slips,
               .etaxAgent = QCoreApplication::applicationDirPath() + "/" + ETAX_STANDIN,
               .progress = showProgress});
    } catch (const std::exception &error) {
        std::cerr << "jaje-setup: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
