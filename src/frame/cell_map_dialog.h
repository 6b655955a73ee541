#pragma once

#include "frame/local_grid.h"
#include "frame/screen.h"

namespace jaje {

// The cell map, edited in place.
class mixbrow1 : public Screen
{
public:
    mixbrow1(Workstation &workstation, QWidget *parent);

protected:
    void start() override { m_list->load(); }

private:
    LocalGrid *m_list;
};

} // namespace jaje
