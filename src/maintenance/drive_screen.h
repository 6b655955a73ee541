#pragma once

#include "frame/local_grid.h"
#include "frame/screen.h"
#include "platform/ui/boxes.h"

namespace jaje {

// The drive table, edited in place; the user name and password of a share are asked for apart.
class drive : public Screen
{
public:
    drive(Workstation &workstation, QWidget *parent);

protected:
    void start() override;

private:
    void askAccount();

    LocalGrid *m_list;
};

// The user name and password of one share. The password is typed masked and never shown again.
class drive_계정 : public Screen
{
public:
    drive_계정(Workstation &workstation, QWidget *parent, const Record &row);

private:
    void store();

    int m_record;
    TextBox *m_user = new TextBox("id", {.columns = 24, .maxLength = 30});
    TextBox *m_password = new TextBox("pw", {.columns = 24, .maxLength = 60});
};

// Maps the shares of the drive table and sets the data drive and the view-only flag from it; names the
// shares that it could not map.
void drive_연결(Workstation &ws);

} // namespace jaje
