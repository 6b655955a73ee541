#include "startup/start_up.h"

#include "startup/application_window.h"
#include "startup/login_screen.h"
#include "startup/main_program.h"
#include "startup/screens.h"
#include "startup/update_check.h"
#include "workstation/start_tables.h"

#include <QFile>

#include <cstdlib>

namespace jaje {

void Com_Ini(Workstation &ws)
{
    constexpr int recordSize = 40;
    constexpr int sharedDrive = 36;
    QFile file(ws.path("config.jaje"));
    if (!file.open(QIODevice::ReadOnly)) {
        ws.messages.show({" 환경 화일 열기 실패 "});
        return;
    }
    const auto letter = quint8(file.read(recordSize).leftJustified(recordSize).at(sharedDrive));
    ws.sha_j = letter > ' ' && letter <= '~' ? QChar(letter) + QString(":") : "H:";
}

int runJaje(Workstation &ws)
{
    if (!ws.isTestInstallation())
        sampleappmain(ws);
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

    const bool endedByError = ws.hasEnded();
    ws.end();
    return endedByError ? EXIT_FAILURE : EXIT_SUCCESS;
}

} // namespace jaje
