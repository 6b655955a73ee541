/*
 * Works Qt windows through their event loop, with keys, committed text and clicks. press() and
 * type() ask focused() for the receiver at every key, because a key may move the focus or open a
 * window; buttons are found by caption. A modal window holds up the code that opened it, so
 * inNextWindow() must be called beforehand and works it from a timer. A missing control, button or
 * keyboard throws std::runtime_error, which inNextWindow() turns into a test failure.
 */
#include "support/clerk.h"

#include "platform/ui/window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace jaje::clerk {
namespace {

void giveKeyboard(QWidget &window)
{
    if (QApplication::activeWindow() == &window)
        return;
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        throw std::runtime_error("the window never got the keyboard");
    QApplication::processEvents();
}

// A window that a modal one opened beside it takes keys while that one waits, as the system lets it.
bool isBeside(const QWidget *window, const QWidget *modal)
{
    // The walk begins at the window itself, so the modal one counts as beside itself. With no
    // active window the answer is false, and focused() hands the modal one the keyboard.
    for (const QWidget *at = window; at; at = at->parentWidget()) {
        if (at == modal)
            return true;
    }
    return false;
}

QWidget &focused()
{
    // With no window manager, nobody hands the keyboard back when a dialog closes.
    QApplication::processEvents();
    // An open popup, such as a menu or the list of a combo box, takes the keys before any window.
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? *popup->focusWidget() : *popup;
    if (QWidget *modal = QApplication::activeModalWidget();
        modal && !isBeside(QApplication::activeWindow(), modal))
        giveKeyboard(*modal);
    if (QWidget *control = QApplication::focusWidget())
        return *control;
    if (QWidget *window = QApplication::activeWindow())
        return *window;
    throw std::runtime_error("nothing has the focus");
}

bool prints(const QPushButton &button)
{
    const QString caption = button.text().remove(u' ');
    return caption.contains("인쇄") || button.property(printsProperty).toBool();
}

void clickAll(QWidget &screen, const QString &word)
{
    for (QPushButton *button : screen.findChildren<QPushButton *>()) {
        if (button->isVisible() && button->isEnabled() && button->text().remove(u' ').contains(word)) {
            button->click();
            QTest::qWait(50);
        }
    }
}

// Clicks at most one button for each word: the break leaves only the inner loop, so a screen with
// both "검색" and "조회" gets both clicked.
void clickFirst(QWidget &screen, const QStringList &words)
{
    for (const QString &word : words) {
        for (QPushButton *button : screen.findChildren<QPushButton *>()) {
            if (button->isVisible() && button->isEnabled() && button->text().remove(u' ').contains(word)) {
                button->click();
                QTest::qWait(50);
                break;
            }
        }
    }
}

// A push button that stays pressed while its view is shown, one of an exclusive group.
bool isViewButton(const QAbstractButton &button)
{
    // Outside an exclusive group a checkable button is a mere switch, which does not choose
    // between views.
    return qobject_cast<const QPushButton *>(&button) && button.isCheckable() && button.group() &&
           button.group()->exclusive();
}

} // namespace

void open(QWidget &window)
{
    window.show();
    giveKeyboard(window);
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(&focused(), key, modifiers);
    QApplication::processEvents();
}

void type(const QString &text)
{
    for (const QChar c : text) {
        // In "A가" the A goes as a key click, and 가 as one text committed by an input method.
        if (c.unicode() < 0x80) {
            QTest::keyClick(&focused(), c.toLatin1());
        } else {
            QInputMethodEvent syllable;
            syllable.setCommitString(c);
            QApplication::sendEvent(&focused(), &syllable);
        }
    }
}

void fill(QWidget &window, const QString &boxName, const QString &text)
{
    giveKeyboard(window);
    auto &box = find<QLineEdit>(window, boxName);
    box.setFocus(Qt::MouseFocusReason);
    box.selectAll();
    // Typing nothing would leave the selected text standing.
    if (text.isEmpty())
        press(Qt::Key_Delete);
    type(text);
}

void click(QWidget &window, const QString &caption)
{
    giveKeyboard(window);
    for (QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
        if (button->isVisible() && button->text() == caption) {
            button->click();
            QApplication::processEvents();
            // The click may have closed the window and its buttons, so the list is not touched
            // again.
            return;
        }
    }
    throw std::runtime_error("no button captioned " + caption.toStdString());
}

void forEachView(QWidget &screen, const std::function<void(const QString &caption)> &shown)
{
    shown({});
    for (QTabWidget *pages : screen.findChildren<QTabWidget *>()) {
        if (!pages->isVisible())
            continue;
        QTabBar &tabs = *pages->tabBar();
        for (int page = 0; page < tabs.count(); ++page) {
            // The index is read anew at each step, as the clicks move it: from page 0 of three, 0
            // is passed over and 1 and 2 are clicked.
            if (page == tabs.currentIndex() || !tabs.isTabEnabled(page))
                continue;
            // As a mouse does it, for a screen may act on the click rather than on the change of page.
            QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(page).center());
            QTest::qWait(50);
            shown(tabs.tabText(page));
        }
    }
    for (QAbstractButton *option : screen.findChildren<QAbstractButton *>()) {
        const bool isOption = qobject_cast<QRadioButton *>(option) || isViewButton(*option);
        // Clicking one option releases the others of its group, so with the first of three chosen,
        // the second and third are clicked in turn.
        if (isOption && option->isVisible() && option->isEnabled() && !option->isChecked()) {
            option->click();
            QTest::qWait(50);
            shown(option->text());
        }
    }
}

void searchAndPrintView(QWidget &screen)
{
    clickFirst(screen, {"검색", "조회"});
    // A print may close a dialog of the screen, and the buttons on it with it.
    std::vector<QPointer<QPushButton>> buttons;
    for (QPushButton *button : screen.findChildren<QPushButton *>())
        buttons.emplace_back(button);
    for (const QPointer<QPushButton> &button : buttons) {
        // Looked at again before each click, as an earlier print may have deleted, hidden or
        // disabled the button.
        if (button && button->isVisible() && button->isEnabled() && prints(*button)) {
            button->click();
            QTest::qWait(50);
        }
    }
}

void searchAndPrint(QWidget &screen)
{
    searchAndPrintView(screen);
    clickAll(screen, "집계표확인");
    for (QRadioButton *option : screen.findChildren<QRadioButton *>()) {
        if (option->isVisible() && option->isEnabled() && !option->isChecked()) {
            option->click();
            searchAndPrintView(screen);
        }
    }
}

void inNextWindow(std::function<void(QWidget &)> steps)
{
    auto *poll = new QTimer(qApp);
    // A call made while a modal window is open waits for another one, not for that.
    const QPointer<QWidget> current = QApplication::activeModalWidget();
    QObject::connect(poll, &QTimer::timeout, [poll, current, steps = std::move(steps)] {
        const QPointer<QWidget> window = QApplication::activeModalWidget();
        if (!window || window == current)
            return;
        // The steps may run the event loop themselves, in which the timer would otherwise fire
        // again and repeat them.
        poll->stop();
        try {
            giveKeyboard(*window);
            steps(*window);
        } catch (const std::exception &error) {
            // An exception must not pass through Qt's event loop.
            ADD_FAILURE() << error.what();
        }
        // A window left open would keep its opener waiting and hang the test; hiding a dialog ends
        // its exec(). The pointer is null if the steps deleted the window.
        if (window && window->isVisible()) {
            ADD_FAILURE() << "the window was left open: " << window->windowTitle().toStdString();
            window->hide();
        }
        // Deleted later, for the timer is still running this function.
        poll->deleteLater();
    });
    poll->start(5);
}

QString textOf(QWidget &window, const QString &boxName)
{
    return find<QLineEdit>(window, boxName).text();
}

QStringList shownRows(const QTableView &grid)
{
    const QAbstractItemModel &model = *grid.model();
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        // Read from the model, so columns hidden in the grid count too; an empty cell leaves its
        // bars, as in "A||3".
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column)
            cells << model.index(row, column).data().toString();
        rows << cells.join(u'|');
    }
    return rows;
}

} // namespace jaje::clerk
