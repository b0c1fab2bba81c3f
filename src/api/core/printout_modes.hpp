// Where documents are printed: on paper, into the device's memory, or as the device is set.
#pragma once

#include <cstdint>

#include "api/facade/facade.hpp"

namespace morw::api {

int32_t SetPrintoutForOnePrint(Morwick& facade, int32_t method);

}  // namespace morw::api
