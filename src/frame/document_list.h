#pragma once

#include "platform/ui/grid_model.h"

namespace jaje {

// data_show: the five equal columns of an older document list, laid out by its report name over the
// fields of its table in their stored order.
std::vector<GridColumn> data_show(const QString &reportName, const std::vector<Field> &fields, int width);

} // namespace jaje
