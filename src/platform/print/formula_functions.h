#pragma once

#include "platform/print/formula.h"

#include <vector>

namespace jaje::printout {

// The call of a function that layouts may use. An unknown one is a SyntaxError.
Formula::Function functionCall(const QString &name, const std::vector<Formula::Function> &arguments);

} // namespace jaje::printout
