#pragma once

#include "platform/values/dates.h"

namespace jaje {

// Both codes belong to it; they compare as text.
struct CodeRange {
    QString first;
    QString last;
};

// What the controls of a report screen hold when its query runs.
struct Selection {
    Period period;
    CodeRange codes;
    QString kind; // the slip kind's code, as typed
    int view = 1;
    bool byName = false;
};

} // namespace jaje
