// The sales of one VAT rate or of all, in grosze, as a decimal text.
#pragma once

#include <cstdint>

#include "api/facade/facade.hpp"

namespace morw::api {

int32_t pReadTotal(Morwick& facade, char* total);
int32_t pReadSelTotal(Morwick& facade, const char* selector, char* total);

}  // namespace morw::api
