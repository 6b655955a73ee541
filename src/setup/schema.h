#pragma once

#include "platform/sql/definitions.h"

namespace jaje {

// The tables of schema/NAME.schema. A table's key is its first index.
std::vector<TableDefinition> readSchema(const QString &name);

} // namespace jaje
