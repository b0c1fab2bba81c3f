// The host's access to the entries of the configuration file.
#pragma once

#include <cstdint>

#include "api/facade/facade.hpp"

namespace morw::api {

int32_t ConfigGet(Morwick& facade, const char* name, char* value);
int32_t ConfigSet(Morwick& facade, const char* name, const char* value);

}  // namespace morw::api
