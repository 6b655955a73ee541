#pragma once

#include "workstation/workstation.h"

namespace jaje {

// Hands over to the update program, and ends this one, when another version has been published.
// Otherwise shows, once, the notes that the last update left.
void sampleappmain(Workstation &ws);

} // namespace jaje
