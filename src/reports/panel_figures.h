#pragma once

#include "platform/values/decimal.h"

#include <QString>

#include <array>
#include <optional>

namespace jaje {

// One line of a totals panel; a box without a figure stays empty.
struct PanelLine {
    std::optional<Decimal> amount;
    std::optional<Decimal> vat;
    std::optional<Decimal> total;
};

// The panel beside a purchase report: the current supplier's purchases, consumptions and others, then the
// same over the whole result.
struct PanelFigures {
    enum Line { Purchases, Consumptions, Others, AllPurchases, AllConsumptions, AllOthers };

    QString name;
    std::array<PanelLine, 6> lines;
};

} // namespace jaje
