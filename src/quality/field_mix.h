#pragma once

#include "workstation/books.h"

#include <array>

namespace jaje {

// The sixteen materials of a mix, in the order of the column map: gravels 1 to 4, sands 1 to 3, cements 1 to
// 3, waters 1 and 2, admixtures 1 to 4. Each in kg per m³ of concrete.
constexpr int mixSlots = 16;
constexpr int fieldGravels = 4;
constexpr int fieldSands = 3;
using MixQuantities = std::array<Decimal, mixSlots>;

// The field mix of a production line: its design corrected for the grading of the aggregates that reach the
// plant, their surface water and the water of diluted admixtures, with the worked calculation as texts.
struct FieldMix {
    Decimal code;              // ssno: of the design used
    QString missingCode;       // what the clerk is told when the series lacks the line's code
    MixQuantities specified{}; // o_sibang
    // S<jk>BO and G<jk>BO: sand k and gravel j after correcting their pair alone.
    std::array<std::array<Decimal, fieldSands>, fieldGravels> sandOfPair{};
    std::array<std::array<Decimal, fieldSands>, fieldGravels> gravelOfPair{};
    std::array<Decimal, fieldGravels> gravels{};    // SUJUNG_G<j>
    std::array<Decimal, fieldSands> sands{};        // SUJUNG_S<k>
    std::array<Decimal, fieldGravels> wetGravels{}; // P_SUJUNG_G<j>, with their surface water
    std::array<Decimal, fieldSands> wetSands{};
    // h1_sibang 1 to 7: what is weighed of gravels 1 to 4 and sands 1 to 3, whole kg.
    std::array<Decimal, fieldGravels + fieldSands> weighed{};
    Decimal water1; // h1_sibang 11
    Decimal water2; // h1_sibang 12
    Decimal surfaceWater;
    Decimal boad; // the water that the diluted admixtures bring
    // hmult … hmult3 as the line is to keep them: an unset multiple counts as 1.
    std::array<Decimal, 4> multiples{};
    // The texts of the worked calculation under the names that the production document prints.
    Record texts;
};

// The line: msx, sno, HON, the shares G<j>S<k> and S<k>G<j>, the surface water PS<k> and PG<j>, and hmult …
// hmult3; what it lacks counts as 0. A basis other than 1 is 습윤. A pair whose shares add up to 100 or more,
// or a wet basis with surface water of 100 or more, has no sound result and is refused.
FieldMix correctedMix(const Record &line, const MixQuantities &specified);

// hsujung: the correction of the line with its design, found by series and code through the column map.
// A series that lacks the code is corrected with its first design, and missingCode says so.
FieldMix hsujung(Books &books, const Record &line);

} // namespace jaje
