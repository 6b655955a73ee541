#include "platform/ui/theme.h"

#include <QApplication>

#include <gmock/gmock.h>

int main(int argc, char **argv)
{
    // The smallest screen that the program must fit.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" SOURCE_DIR "/tests/support/screen.json");
    qputenv("LC_ALL", "C.UTF-8");
    testing::InitGoogleMock(&argc, argv);
    const QApplication application(argc, argv);
    jaje::theme::apply();
    return RUN_ALL_TESTS();
}
