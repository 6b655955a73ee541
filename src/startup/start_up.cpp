/*
 * Runs the program from the update check through the database connections and the login to the
 * main program, and turns the outcome into an exit status. A stage can end the run through the
 * Workstation, so hasEnded() is asked before going on.
 */
#include "startup/start_up.h"

#include "startup/application_window.h"
#include "startup/login_screen.h"
#include "startup/main_program.h"
#include "startup/screens.h"
#include "startup/update_check.h"
#include "workstation/start_tables.h"

#include <cstdlib>

namespace jaje {

int runJaje(Workstation &ws)
{
    if (!ws.isTestInstallation())
        sampleappmain(ws);
    // An end this early counts as success, as when the updater has taken over.
    if (ws.hasEnded())
        return EXIT_SUCCESS;
    Com_Ini(ws);
    sql_연결(ws);
    db_open(ws);
    if (ws.hasEnded())
        return EXIT_FAILURE;

    ApplicationWindow applicationWindow(ws.tform7);
    applicationWindow.show();
    if (login(ws, &applicationWindow).exec() == QDialog::Accepted) {
        applicationWindow.showMinimized();
        runMainProgram(ws, allScreens(ws));
        applicationWindow.showMaximized();
    } else if (!ws.hasEnded()) {
        ws.messages.show({"작업권한 확인하세요"});
    }

    // Read before ws.end(), so that the regular ending is not taken for an error.
    const bool endedByError = ws.hasEnded();
    ws.end();
    return endedByError ? EXIT_FAILURE : EXIT_SUCCESS;
}

} // namespace jaje
