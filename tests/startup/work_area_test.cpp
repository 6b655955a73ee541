#include "frame/work_screen.h"
#include "startup/main_window.h"
#include "startup/screens.h"
#include "support/clerk.h"
#include "support/office.h"
#include "support/printers.h"

#include <gmock/gmock.h>

namespace jaje {
namespace {

// On a desktop of 1366 × 768, the smallest the firm works on, every work screen takes the room right of the
// side panel and below the ribbon, and none is too wide for it: the calendar stays in view.
TEST(WorkArea, EveryWorkScreenTakesTheRoomBesideTheSidePanelOfASmallDesktop)
{
    Office office;
    const Catalogue screens = allScreens(office.ws);
    Main main(office.ws, screens, {});
    clerk::open(main);
    int workScreens = 0;
    for (const QString &name : screens.names()) {
        const std::unique_ptr<Screen> screen = screens.make(name, &main);
        if (!dynamic_cast<WorkScreen *>(screen.get()))
            continue;
        ++workScreens;
        screen->show();
        // The two transaction statements stand side by side in that room.
        const QRect room(240, 155, 1366 - 240, 768 - 155);
        const QRect expected = name == "거래명세"     ? room.adjusted(0, 0, -room.width() / 2, 0)
                               : name == "거래명세현" ? room.adjusted(room.width() / 2, 0, 0, 0)
                                                      : room;
        EXPECT_EQ(screen->frameGeometry(), expected) << name.toStdString();
        screen->close();
    }
    EXPECT_GE(workScreens, 14);
}

} // namespace
} // namespace jaje
