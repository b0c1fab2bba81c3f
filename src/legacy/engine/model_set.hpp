// Constant sets of model numbers, for rules that hold on some devices only.
#pragma once

#include "legacy/engine/number_set.hpp"

namespace morw::legacy {

using ModelSet = NumberSet;

/// A row of a table that gives a value for each set of models; `lookUp` reads the table.
template <typename Value>
using ModelRule = NumberRule<Value>;

}  // namespace morw::legacy
