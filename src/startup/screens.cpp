#include "startup/screens.h"

namespace jaje {

Catalogue allScreens(Workstation &ws)
{
    Catalogue screens(ws);
    return screens;
}

} // namespace jaje
