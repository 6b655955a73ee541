#include "startup/screens.h"

#include "ledgers/item_report_screen.h"
#include "ledgers/ledger_screens.h"
namespace jaje {

Catalogue allScreens(Workstation &ws)
{
    Catalogue screens(ws);
    screens.add<품목수불원장>("품목수불원장");
    screens.add<품목수불대장>("품목수불대장");
    screens.add<품목별수불>("품목별수불");
    return screens;
}

} // namespace jaje
