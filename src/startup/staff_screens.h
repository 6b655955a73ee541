#pragma once

#include "frame/local_grid.h"
#include "frame/work_screen.h"
#include "startup/password_group.h"

namespace jaje {

// The local staff list and its passwords.
class 사원암호 : public WorkScreen
{
public:
    사원암호(Workstation &workstation, QWidget *parent);

protected:
    void start() override;

private:
    void offerNames();

    LocalGrid *m_list;
    PasswordGroup *m_passwords;
};

// The password change alone. Only its button closes it.
class passch : public Screen
{
public:
    passch(Workstation &workstation, QWidget *parent);

    void reject() override {}

protected:
    void start() override;

private:
    PasswordGroup *m_passwords;
};

} // namespace jaje
