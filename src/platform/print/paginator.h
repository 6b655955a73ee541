#pragma once

#include "platform/print/layout.h"

namespace jaje::printout {

struct PlacedBand {
    int band = 0; // its place in Layout::bands
    double y = 0; // from the top margin
    RowSpan rows;
    bool isBlankRow = false; // that fills a form's last page, past the rows
};

using PagePlan = std::vector<PlacedBand>;

// What formulas see on a page, counted from 1.
using ScopeOfPage = std::function<Scope(int page)>;

// Says which bands go where, and works out nothing but group keys and the conditions of bands.
// There is always a page. Footers are placed whatever their condition, which may ask for the last page.
std::vector<PagePlan> paginate(const Layout &layout, int rowCount, const ScopeOfPage &scopeOf);

} // namespace jaje::printout
