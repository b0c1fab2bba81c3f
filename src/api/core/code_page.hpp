// Which code page the connected device prints in.
#pragma once

#include <cstdint>

#include "api/facade/facade.hpp"

namespace morw::api {

/// Asks the device and gives the result code. `connectFirst` is false only while a connection is being made; any other
/// read is refused while a receipt is open.
int32_t readCodePage(Morwick& facade, int32_t* codePage, bool connectFirst);

/// `readCodePage` for a body; the result is stored.
int32_t readCodePageConnected(Morwick& facade, int32_t* codePage);

int32_t IsCodePage1250(Morwick& facade, int32_t* codePage);

}  // namespace morw::api
