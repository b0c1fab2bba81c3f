// Reading and setting the device's clock.
#pragma once

#include <cstdint>

#include "api/facade/facade.hpp"

namespace morw::api {

int32_t pReadClock(Morwick& facade, char* clock);
int32_t ChangeTime(Morwick& facade, int32_t hour, int32_t minute);

}  // namespace morw::api
