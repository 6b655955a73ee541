#pragma once

#include "platform/table/table.h"

#include <optional>

namespace jaje {

// The production cost of a working day; the per-m³ figures are 0 on a day that shipped nothing.
struct DailyCost {
    Decimal 원자재총액, 원자재단가, 유류총액, 유류단가, 운반비총액, 운반비단가, 총금액, 총단가;
    Table status; // the raw-material status with each row's 금액

    // The eight figures under the names of their boxes, in the order of the screen and the print.
    Record figures() const;
};

// 원가계산: the day's raw-material status at the unit prices of wonga (the first name that begins with the
// status name), the diesel issued at the first price whose name holds "경유", and the haulage counted in the
// day's diesel row at the first price whose name holds each item's word. A missing price counts as 0.
DailyCost 원가계산(const Table &status, const Table &wonga, const std::optional<Record> &oilOfDay,
                   Decimal d_m3, Decimal t_chul);

} // namespace jaje
