// The control printout, with which the device checks article names against their VAT rates.
#pragma once

#include <cstdint>

#include "api/facade/facade.hpp"

namespace morw::api {

/// `operation` is a `ControlOperation`; the byte path takes any unknown one for an article.
int32_t pControlPrintout(Morwick& facade, int32_t operation, const char* name, int32_t taxRate);

}  // namespace morw::api
