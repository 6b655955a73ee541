#pragma once

#include "frame/screen.h"

namespace jaje {

class DateBox;

// The day from which the books begin. A change is stored at once, but is read only at the next start.
class fday : public Screen
{
public:
    fday(Workstation &workstation, QWidget *parent);

private:
    void 일자변경();

    DateBox *m_sday;
};

} // namespace jaje
