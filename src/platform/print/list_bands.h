#pragma once

#include "platform/print/layout.h"

namespace jaje::printout {

// The bands that a layout's list stands for: heads, rows, group headings and totals, as wide as the page.
std::vector<Band> listBands(const Layout &layout);

} // namespace jaje::printout
