#pragma once

#include "frame/screen.h"
#include "platform/ui/boxes.h"

namespace jaje {

// Accepted only once an account has logged in.
class login : public Screen
{
public:
    login(Workstation &workstation, QWidget *parent);

private:
    void tryToLogIn();

    TextBox *m_id = new TextBox("id", {.columns = 24, .maxLength = 10});
    TextBox *m_password = new TextBox("password", {.columns = 24, .maxLength = 10});
};

} // namespace jaje
