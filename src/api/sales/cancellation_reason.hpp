// Why the device cancelled the last receipt.
#pragma once

#include <cstdint>

#include "api/facade/facade.hpp"

namespace morw::api {

int32_t CancellationReason(Morwick& facade, int32_t* reasonCode, char* reasonText);

}  // namespace morw::api
