#pragma once

#include "platform/ui/window.h"
#include "platform/ui/writing_marks.h"
#include "workstation/workstation.h"

namespace jaje {

// A user action that writes the books, one of the program's writing actions under its window's name and its
// own: refused to a user who may only look before it asks anything.
template <MarkText window, MarkText action>
Window::Action writing(const Workstation &ws, Window::Action step)
{
    return markedWriting<window, action, Viewers::Refused>([&ws, step = std::move(step)] {
        ws.requireMayWrite();
        step();
    });
}

// A window of this program. Whatever a user's action throws is shown, and the typed values stay.
class Screen : public Window
{
public:
    Screen(Workstation &workstation, const QString &name, const QString &title, TitleButtons buttons,
           QWidget *parent);

    void setVisible(bool visible) override;

protected:
    // The first query: runs once, when the screen is about to show.
    virtual void start() {}
    void perform(const Action &action) override { ws.attempt(action); }
    // A command of this window that writes the books (jaje::writing).
    template <MarkText window, MarkText action>
    Action writing(Action step)
    {
        return jaje::writing<window, action>(ws, std::move(step));
    }
    // The quit picture of the older screens: closes once the question is answered Yes.
    QPushButton *quitPicture(const QString &name, const QString &question);
    // Yes or No under the question sign.
    bool confirm(const QString &question, const QString &title, Answer preselected = Answer::Yes);
    // Reads again, once the events of the moment are done, when a write to one of the tables has been
    // committed here, by this window or another. Not before the first query.
    void onBooksChanged(const QStringList &tables, const Action &reread);

    Workstation &ws;

private:
    void heardOf(const QString &table);

    bool m_hasStarted = false;
    QStringList m_changedTables; // heard of, not yet read again
    std::vector<std::pair<QStringList, Action>> m_rereads;
};

} // namespace jaje
