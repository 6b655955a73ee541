/*
 * Declares the window that lists the accounts and whose boxes hold the one to register, change or
 * delete.
 */
#pragma once

#include "frame/screen.h"
#include "platform/ui/boxes.h"
#include "platform/ui/grid.h"
#include "startup/accounts.h"

namespace jaje {

// The administrator's list of user accounts.
class nstaff : public Screen
{
public:
    nstaff(Workstation &workstation, QWidget *parent);

protected:
    void start() override;
    void changeEvent(QEvent *event) override;

private:
    Account typed() const;
    bool confirmChange();
    void showChosen();
    // Chooses the account with this ID after reading, or the first row if there is none.
    void reread(const QString &id);
    void add();
    void change();
    void remove();

    Grid *m_list;
    TextBox *m_id;
    TextBox *m_name;
    TextBox *m_level;
    TextBox *m_password;
};

} // namespace jaje
