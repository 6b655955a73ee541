#pragma once

#include "setup/sample_slips.h"
#include "workstation/settings.h"

namespace jaje {

struct SampleBooks {
    int slips = 0;
    QDate today;
    Progress progress;
    QString directory; // the start directory, for the cell map of the daily workbook
};

// Believable books, the same for the same count and day. Books that hold items, partners or slips already
// are left alone: returns false.
bool makeSampleBooks(const SampleBooks &books, const Settings &settings, Connection &materials,
                     Connection &sales, Connection &shipping);

} // namespace jaje
