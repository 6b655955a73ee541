#include "frame/screen.h"

#include "frame/look.h"

#include <QTimer>

namespace jaje {

Screen::Screen(Workstation &workstation, const QString &name, const QString &title, TitleButtons buttons,
               QWidget *parent)
    : Window(name, title, buttons, parent), ws(workstation)
{
}

void Screen::setVisible(bool visible)
{
    if (visible && !std::exchange(m_hasStarted, true)) {
        text_backcol(ws, *this);
        perform([this] { start(); });
        if (ws.hasEnded()) // the user gave up at an error of the first query
            QTimer::singleShot(0, this, &QDialog::reject);
    }
    Window::setVisible(visible);
}

bool Screen::confirm(const QString &question, const QString &title, Answer preselected)
{
    return ws.messages.ask({question, title, Sign::Question}, preselected);
}

} // namespace jaje
