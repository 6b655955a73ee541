/*
 * Makes the application for running without a display: the platform and locale variables are set
 * first, because QApplication reads them as it is constructed.
 */
#include "support/headless.h"

#include "platform/table/allocation.h"
#include "platform/ui/theme.h"

namespace jaje {

std::unique_ptr<QApplication> startHeadless(int &argc, char **argv)
{
    returnLargeBlocksToTheSystem(); // as the program does
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" SOURCE_DIR "/tests/support/screen.json");
    qputenv("LC_ALL", "C.UTF-8");
    auto application = std::make_unique<QApplication>(argc, argv);
    theme::apply();
    return application;
}

} // namespace jaje
