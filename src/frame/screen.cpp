/*
 * Runs a screen's first query when it is first shown, and repeats its readings after writes to the
 * tables it registered. The signal booksChanged leads to heardOf, which gathers table names in
 * m_changedTables until a zero timer runs the matching entries of m_rereads. Both the first query
 * and the later readings go through perform.
 */
#include "frame/screen.h"

#include "frame/look.h"
#include "platform/ui/theme.h"

#include <QPushButton>
#include <QTimer>

namespace jaje {

Screen::Screen(Workstation &workstation, const QString &name, const QString &title, TitleButtons buttons,
               QWidget *parent)
    : Window(name, title, buttons, parent), ws(workstation)
{
}

void Screen::setVisible(bool visible)
{
    // The flag is set before start runs, so showing the window again from within it cannot begin a
    // second first query. The query precedes Window::setVisible, and the reject is queued so that
    // it arrives after that call.
    if (visible && !std::exchange(m_hasStarted, true)) {
        text_backcol(ws, *this);
        perform([this] { start(); });
        if (ws.hasEnded()) // the user gave up at an error of the first query
            QTimer::singleShot(0, this, &QDialog::reject);
    }
    Window::setVisible(visible);
}

void Screen::onBooksChanged(const QStringList &tables, const Action &reread)
{
    // One connection serves all registrations, so this test has to come before the entry is added.
    if (m_rereads.empty())
        connect(&ws, &Books::booksChanged, this, [this](const QString &table) { heardOf(table); });
    m_rereads.emplace_back(tables, reread);
}

void Screen::heardOf(const QString &table)
{
    const auto shows = [](const QStringList &shown, const QString &one) {
        return shown.contains(one, Qt::CaseInsensitive);
    };
    if (!m_hasStarted || shows(m_changedTables, table) ||
        std::ranges::none_of(m_rereads, [&](const auto &entry) { return shows(entry.first, table); }))
        return;
    // If one action writes A, B and A again, the first A queues the timer, B joins the list and
    // the second A is dropped above. An entry that names both tables is then read once.
    if (m_changedTables.isEmpty()) // one reading for all that one action wrote
        QTimer::singleShot(0, this, [this, shows] {
            // Emptied before the readings, so that a change heard during one of them queues a new
            // round.
            const QStringList changed = std::exchange(m_changedTables, {});
            for (const auto &entry : m_rereads) {
                if (std::ranges::any_of(changed, [&](const QString &one) { return shows(entry.first, one); }))
                    perform(entry.second);
            }
        });
    m_changedTables << table;
}

QPushButton *Screen::quitPicture(const QString &name, const QString &question)
{
    QPushButton *quit = button(name, "", [this, question] {
        if (confirm(question, "종료 확인"))
            accept();
    });
    quit->setIcon(theme::icon("close"));
    quit->setToolTip("출하관리 프로그램을 끝냄니다.");
    quit->setFixedWidth(quit->sizeHint().height() * 2);
    return quit;
}

bool Screen::confirm(const QString &question, const QString &title, Answer preselected)
{
    return ws.messages.ask({question, title, Sign::Question}, preselected);
}

} // namespace jaje
