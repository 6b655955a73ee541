#pragma once

#include "workstation/globals.h"

class QWidget;

namespace jaje {

// Gives a screen the common font, and each button the picture of the word in its name or caption.
void text_backcol(const Globals &ws, QWidget &screen);

} // namespace jaje
