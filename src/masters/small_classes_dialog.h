#pragma once

#include "frame/local_grid.h"
#include "frame/screen.h"

namespace jaje {

// The local list of small classes; the server's list is another.
class nkind3 : public Screen
{
public:
    nkind3(Workstation &workstation, QWidget *parent);

protected:
    void start() override { m_list->load(); }

private:
    LocalGrid *m_list;
};

} // namespace jaje
