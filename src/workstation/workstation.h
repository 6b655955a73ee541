#pragma once

#include "platform/sql/connection.h"
#include "platform/ui/messages.h"
#include "workstation/globals.h"
#include "workstation/settings.h"

#include <array>
#include <memory>

class QWidget;

namespace jaje {

class Printing;
class SpreadsheetProgram;

// The world outside, for which a test can stand in.
struct Devices {
    Clock clock;
    Messages &messages;
    Printing &printing;
    SpreadsheetProgram &spreadsheet;
    // Starts a program without waiting for it; false when it cannot.
    std::function<bool(const QString &program)> launch;
    // Closes every window, so that whatever waits for one returns.
    std::function<void()> closeWindows;
};

// One running copy of the program.
class Workstation : public Globals, public Devices
{
public:
    Workstation(QString directory, Settings settings, const Devices &devices);

    const QString p_dir; // the start directory
    const Settings settings;

    QDate today() const { return clock().date(); }
    // A file under the start directory, whatever its case and slashes.
    QString path(const QString &relativePath) const;
    // Whether test.txt lies in the start directory or on the search path.
    bool isTestInstallation() const;

    void connect(Database database, const QString &sqlPassword);
    Connection &connection(Database database);
    Connection &nhnd() { return connection(Database::Materials); }
    Connection &nhnd1() { return connection(Database::Sales); }
    Connection &nhnd2() { return connection(Database::Shipping); }

    // Records who is working. For level "C" the connections refuse every write from now on.
    void logIn(const QString &id, const QString &name, const QString &level);
    bool isInquiryOnly() const { return cLevel == "C"; }
    // Throws the Refusal of a view-only workstation.
    void requireFullWorkstation() const;

    // Runs one step of the user's work and shows what it throws: a Refusal as a plain message, anything else
    // through err_chk. False when the step did not reach its end.
    bool attempt(const std::function<void()> &step);
    // The same, but what the database refuses is shown as the driver's error record under this title.
    bool attempt(const QString &errorTitle, const std::function<void()> &step);

    // Opens a screen by its name, from the catalogue that the main program runs with. Empty outside it.
    std::function<bool(const QString &name, QWidget *parent)> openByName;

    // Drops the connections and closes the windows; no further step is attempted.
    void end();
    bool hasEnded() const { return m_hasEnded; }

private:
    std::array<std::unique_ptr<Connection>, std::size(allDatabases)> m_connections;
    bool m_hasEnded = false;
};

} // namespace jaje
