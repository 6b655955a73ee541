#pragma once

#include "platform/ui/boxes.h"
#include "workstation/workstation.h"

class QComboBox;
class QPushButton;

namespace jaje {

// Changes a staff member's password after checking the old one. Its window places it.
class PasswordGroup : public QWidget
{
public:
    explicit PasswordGroup(Workstation &workstation);

    void offer(const Table &staff, int current);
    QComboBox *users() const { return m_users; }

private:
    bool checkOld();
    void checkConfirmation();
    void change();
    void unlock(bool unlocked);

    Workstation &ws;
    QComboBox *m_users;
    TextBox *m_old;
    TextBox *m_fresh;
    TextBox *m_again;
    QPushButton *m_change;
};

} // namespace jaje
