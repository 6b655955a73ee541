#pragma once

#include <QAbstractButton>
#include <QTableView>

#include <functional>
#include <stdexcept>

// Works real windows as a clerk would.
namespace jaje::clerk {

// Shows the window and waits until it has the keyboard.
void open(QWidget &window);

// Keys go to whatever has the focus. Text arrives as from an input method, so Korean can be typed.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
void type(const QString &text);
// Enters the named box and types over its text.
void fill(QWidget &window, const QString &boxName, const QString &text);
// The visible button with this caption.
void click(QWidget &window, const QString &caption);

// Shows each way in which the screen can show its rows, telling each after it is shown: first the screen as
// it is (an empty caption), then each other page of its page frames, then each option that is not chosen, a
// radio button or a push button that stays pressed among others.
void forEachView(QWidget &screen, const std::function<void(const QString &caption)> &shown);
// One search ("검색" or "조회" in a button's caption, blanks aside), then every printout that the screen
// offers here: the buttons captioned "인쇄" and those that the screen marks as printing.
void searchAndPrintView(QWidget &screen);
// The same, and every "집계표확인", then the search and prints after each option, which may print another
// layout.
void searchAndPrint(QWidget &screen);

// Has the next modal window worked by these steps, which must close it. Call it before opening the window.
void inNextWindow(std::function<void(QWidget &)> steps);

template <typename Control>
Control &find(QWidget &window, const QString &name)
{
    if (auto *control = window.findChild<Control *>(name))
        return *control;
    throw std::runtime_error("no control named " + name.toStdString());
}

QString textOf(QWidget &window, const QString &boxName);
// Each row as its shown texts joined by "|".
QStringList shownRows(const QTableView &grid);

} // namespace jaje::clerk
