#pragma once

#include <array>

namespace jaje {

// A material of the production log: the four columns of its stock in each row, where the field mix gives its
// quantity per m³, and the names under which each plant's daily report shows it.
struct Material {
    const char *code;        // G1 … A4 of the concrete plant, and K1 for the fifteenth
    const char *previous;    // the stock before the row
    const char *receipt;     // what came in, as typed
    const char *consumption; // what the row used
    const char *balance;     // the stock after the row
    int mixSlot;             // of the sixteen of a field mix; -1 for what no mix holds
    bool isAggregate;        // counted in m³ by the row's unit mass, else in tonnes
    const char *unitMass;    // the row's column of that unit mass, for an aggregate
    const char *statusName;  // the row of the raw-material status of the concrete plant, or empty
    const char *asphaltName; // the row of the asphalt plant's raw-material panel
};

// The fifteen materials in the order of the log's columns; the concrete plant keeps the first fourteen.
constexpr int concreteMaterials = 14;
constexpr int asphaltMaterials = 15;
extern const std::array<Material, asphaltMaterials> productionMaterials;

} // namespace jaje
