// How many characters fit a printed line: known for most models, asked of the others.
#pragma once

#include <cstddef>
#include <cstdint>

#include "api/facade/facade.hpp"

namespace morw::api {

/// The width that the device's header parameters give.
uint32_t readHeaderValueSTX(Morwick& facade);

// Both fail with the code of a failed read, or as a bad answer when the width leaves no room.
size_t printoutLineWidth(Morwick& facade);
/// The room for an item's name or description in a continuation line.
size_t itemNameWidth(Morwick& facade);

/// An earlier table of the line widths; -1 when the read fails.
int32_t printoutLineWidthOld(Morwick& facade);

}  // namespace morw::api
