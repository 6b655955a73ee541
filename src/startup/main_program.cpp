#include "startup/main_program.h"

#include "startup/main_window.h"

#include <QEventLoop>

namespace jaje {

void runMainProgram(Workstation &ws, const Catalogue &screens)
{
    const RibbonSettings settings; // afresh for every run
    Main window(ws, screens, settings);
    QEventLoop loop;
    window.closed = [&loop] { loop.quit(); };
    window.show();
    loop.exec();
}

} // namespace jaje
