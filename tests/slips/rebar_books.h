#pragma once

#include "support/office.h"

namespace jaje {

// The firm's books of March 2026 with three rebar sizes mapped, the sister firm's production of March 2 to 4
// and the slips those days held before any generation.
class RebarBooks : public testing::TestWithParam<Engine>
{
protected:
    RebarBooks();

    // Every slip, by date, company and number.
    QStringList slips();

    Office office{GetParam()};
    Workstation &ws = office.ws;
};

} // namespace jaje
