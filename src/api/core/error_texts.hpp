// Descriptions of result codes for the operator, and the STX device's own account of its last error.
#pragma once

#include <cstdint>

#include "api/facade/facade.hpp"

namespace morw::api {

/// Writes `description` whenever it has one, and then returns the code that it was asked about, or 0 for a text that
/// came from the device.
int32_t pErrMessage(Morwick& facade, int32_t errNo, char* description);

int32_t LastSTXError(Morwick& facade, int32_t* errorNo);

}  // namespace morw::api
