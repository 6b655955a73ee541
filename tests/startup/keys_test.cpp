#include "startup/screens.h"
#include "support/office.h"

#include <QRegularExpression>
#include <QShortcut>

#include <gmock/gmock.h>

namespace jaje {
namespace {

// A key that a screen binds is named where the clerk can find it, a key without a button too.
TEST(Keys, EveryKeyOfAScreenIsNamedByOneOfItsTooltips)
{
    Office office;
    const Catalogue screens = allScreens(office.ws);
    int keys = 0;
    for (const QString &name : screens.names()) {
        const std::unique_ptr<Screen> screen = screens.make(name, nullptr);
        QStringList tips;
        for (const QWidget *widget : screen->findChildren<QWidget *>())
            tips << widget->toolTip();
        for (const QShortcut *shortcut : screen->findChildren<QShortcut *>()) {
            const QString key = shortcut->key().toString();
            ++keys;
            const QRegularExpression named("\\b" + QRegularExpression::escape(key) + "\\b");
            EXPECT_TRUE(tips.join('\n').contains(named)) << name.toStdString() << ": " << key.toStdString();
        }
    }
    EXPECT_GT(keys, 50) << "the function keys of the work screens";
}

} // namespace
} // namespace jaje
