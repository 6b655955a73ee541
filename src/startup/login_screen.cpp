/*
 * Asks for an ID and a password and passes them to checkLogin(). A match accepts the dialog;
 * anything else shows a notice, empties both boxes and puts the focus back on the ID for another
 * try.
 */
#include "startup/login_screen.h"

#include "platform/ui/theme.h"
#include "startup/login.h"

#include <QLabel>
#include <QLayout>
#include <QPushButton>

namespace jaje {

using namespace form;

login::login(Workstation &workstation, QWidget *parent)
    : Screen(workstation, "login", {}, TitleButtons::None, parent)
{
    setWindowTitle("Login");
    setWindowFlag(Qt::WindowStaysOnTopHint);
    m_password->conceal(u'*');
    QLabel *title = heading("자재업무 관리");
    title->setFont(theme::font(ws.v_font, 16, true));
    title->setMargin(10);
    title->setAlignment(Qt::AlignCenter);

    QPushButton *enter = button("Login", "Login", [this] { tryToLogIn(); });
    setContent(Column{title, Group("", Fields{{{"사용자 ID", m_id}}, {{"Password", m_password}}}),
                      Row{enter, closeButton("Cancel", "Cancel")}});
    // Queued, so that the click, which may close the dialog, runs only after the box has finished
    // handling the Return key.
    connect(m_password, &QLineEdit::returnPressed, enter, &QPushButton::click, Qt::QueuedConnection);
    m_id->setFocus();
}

void login::tryToLogIn()
{
    if (checkLogin(ws, m_id->text(), m_password->text())) {
        accept();
        return;
    }
    ws.messages.notice("사용자 번호 또는 암호가 틀렸습니다. Please try again.", Wait::OneSecond);
    m_id->clear();
    m_password->clear();
    m_id->setFocus();
}

} // namespace jaje
