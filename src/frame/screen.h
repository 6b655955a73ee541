#pragma once

#include "platform/ui/window.h"
#include "workstation/workstation.h"

namespace jaje {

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
    // Yes or No under the question sign.
    bool confirm(const QString &question, const QString &title, Answer preselected = Answer::Yes);

    Workstation &ws;

private:
    bool m_hasStarted = false;
};

} // namespace jaje
