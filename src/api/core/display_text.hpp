// A text on the customer display of a first-generation printer, written with byte commands.
#pragma once

#include <cstdint>

#include "api/facade/facade.hpp"

namespace morw::api {

int32_t pDisplayKX410(Morwick& facade, int32_t number, const char* text);

}  // namespace morw::api
