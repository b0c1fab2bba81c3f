// Whether an article's name says enough for the device to tell it from others.
#pragma once

#include <cstdint>
#include <string>

#include "api/facade/facade.hpp"

namespace morw::api {

/// The number of significant characters among the first 28, or the code for a null name.
int32_t pCharsInArticleName(Morwick& facade, const char* name);

/// Makes `destination` the name, padded with blanks to at least 40 characters. The result code, which is stored, says
/// whether the name has enough significant characters for the connected model.
int32_t appendArticleName(Morwick& facade, std::string& destination, std::string_view name);

}  // namespace morw::api
