#pragma once

#include "workstation/workstation.h"

namespace jaje {

// Hands over to the update program, and ends this one, when another version has been published.
// Otherwise shows, once, the notes that the last update left.
void sampleappmain(Workstation &ws);

// The published version in the update address's answer, which is the number as plain text; anything else
// counts as 0.
Decimal versionInAnswer(const QByteArray &answer);

} // namespace jaje
