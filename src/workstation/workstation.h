#pragma once

#include "platform/secrets/key_store.h"
#include "platform/ui/messages.h"
#include "workstation/books.h"
#include "workstation/globals.h"
#include "workstation/library_bindings.h"
#include "workstation/programs.h"
#include "workstation/shares.h"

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
    RunProgram run = runProgram;
    // The file that the user chose; empty when none was.
    std::function<QString(const FileChoice &)> chooseFile;
    // Holds the key under which the drive table keeps its passwords.
    KeyStore keys;
    MapShare mapShare = mountShare;
};

// One running copy of the program.
class Workstation : public Books, public Globals, public Devices
{
public:
    Workstation(QString directory, Settings settings, const Devices &devices);

    const Settings settings;
    // The e-tax agent's functions, as the inquiry binds them; the statement screen lets them all go.
    LibraryBindings etaxAgent;

    QDate today() const { return clock().date(); }
    // Whether test.txt lies in the start directory or on the search path.
    bool isTestInstallation() const;

    void connect(Database database, const QString &sqlPassword);
    // Makes Books of their own on the same databases, scope and start directory, for a job on another
    // thread. Call it on that thread: a connection belongs to the thread that opens it, and each is opened
    // when the job first needs it.
    std::function<std::unique_ptr<Books>()> booksOpener() const override;

    // Records who is working. For level "C" the connections refuse every write from now on.
    void logIn(const QString &id, const QString &name, const QString &level);
    bool isInquiryOnly() const { return cLevel == "C"; }
    // Throws for such a user the Refusal that the connections would give the first write.
    void requireMayWrite() const;
    // Throws the Refusal of a view-only workstation.
    void requireFullWorkstation() const;
    // Throws the same for a level "C" user, before a change that passes by the connections.
    void requireMayChangeBooks() const;

    // Runs one step of the user's work and shows what it throws: a Refusal as a plain message, anything else
    // through err_chk. False when the step did not reach its end.
    bool attempt(const std::function<void()> &step);
    // The same, but what the database refuses is shown as the driver's error record under this title.
    bool attempt(const QString &errorTitle, const std::function<void()> &step);

    // Opens a screen by its name with its arguments, from the catalogue that the main program runs with.
    // Empty outside it.
    std::function<bool(const QString &name, QWidget *parent, const Record &arguments)> openByName;

    // Drops the connections and closes the windows; no further step is attempted.
    void end();
    bool hasEnded() const { return m_hasEnded; }

private:
    bool m_hasEnded = false;
    std::array<std::optional<Address>, std::size(allDatabases)> m_addresses;
};

} // namespace jaje
