#pragma once

#include "workstation/books.h"

#include <optional>

namespace jaje {

// What a production line consumed and how its stock rolls: the values to store into the line, and the
// correction's message when the series lacks the line's code.
struct ConsumedRow {
    Record values;
    QString missingCode;
};

// 소모량계산: the line's fourteen consumptions from its field-corrected mix times its volume (aggregates in
// m³ by the line's unit mass, to two places; cements and admixtures as designed, in tonnes to the kilogram),
// its previous stock carried from the balance of the line before it (the first line of the log keeps what was
// typed), and its balances. Also the dilution factors, since the correction takes an unset one as 1.
ConsumedRow 소모량계산(Books &books, const Record &row, const std::optional<Record> &rowBefore);

} // namespace jaje
