#pragma once

#include "frame/catalogue.h"

#include <vector>

namespace jaje {

// Who may press a menu button.
enum class Guard {
    Anyone,
    Administrator,   // a level A user
    NoReportNameYet, // only until some screen has set a report name
};

// A button of the main window that opens one screen by name.
struct MenuButton {
    QString caption;
    QString screen;
    bool switchesPicture = true; // to "opened", once its screen has opened and returned
    Guard guard = Guard::Anyone;
    bool hidden = false;
    QString picture; // where a button has a picture of its own
};

struct MenuPage {
    QString tab;  // "&A:…": A is the tab's access key
    QString name; // the page's own name
    bool grouped = false;
    std::vector<MenuButton> buttons;
};

// The tabs' pages, in the order of the tabs.
const std::vector<MenuPage> &menuPages();
// The shortcuts of the side panel.
const std::vector<MenuButton> &shortcutButtons();

// Opens the button's screen when its guard lets it, and says whether the screen was opened.
bool openFromMenu(Workstation &ws, const Catalogue &screens, const MenuButton &button, QWidget *parent);

} // namespace jaje
