/*
 * Runs the main window in an event loop of its own and, for as long as that lasts, lets the
 * workstation open screens by name.
 */
#include "startup/main_program.h"

#include "startup/main_window.h"

#include <QEventLoop>
#include <QScopeGuard>

namespace jaje {

void runMainProgram(Workstation &ws, const Catalogue &screens)
{
    const RibbonSettings settings; // afresh for every run
    ws.openByName = [&screens](const QString &name, QWidget *parent, const Record &arguments) {
        return screens.open(name, parent, arguments);
    };
    // Declared before the window, so it runs after the window is destroyed. openByName refers to
    // screens and must not outlast this call.
    const auto forget = qScopeGuard([&ws] { ws.openByName = {}; });
    Main window(ws, screens, settings);
    QEventLoop loop;
    window.closed = [&loop] { loop.quit(); };
    window.show();
    loop.exec();
}

} // namespace jaje
