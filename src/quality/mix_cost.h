#pragma once

#include "frame/document_table.h"

#include <array>

namespace jaje {

// A material of the mix cost, in the order of the screen's rows.
struct MixMaterial {
    const char *row;      // the row's caption
    const char *quantity; // the design's column, kg per m³ of concrete
    const char *price;    // the line's column
    const char *caption;  // of the price
    const char *unitMass; // an aggregate's, kg per m³ of aggregate; null for the others
};

constexpr int materialCount = 13;
extern const std::array<MixMaterial, materialCount> materials;

// What the materials of a mix cost per m³ of concrete: each quantity and cost as the line stores them, and
// the total of the costs as they are rounded.
struct MixCost {
    std::array<QString, materialCount> quantities;
    std::array<QString, materialCount> costs;
    Decimal total;

    // s1 … s13 and san1 … san13.
    Record texts() const;
};

// Without a design every quantity is zero. An aggregate is costed by volume, so that its price is divided by
// its unit mass; one without a unit mass costs nothing.
MixCost mixCost(const std::optional<Record> &design, const Record &line);

// yun_input: a further line of the last document, a copy of the last line with the next line number.
void yun_input(DocumentTable &document);

} // namespace jaje
