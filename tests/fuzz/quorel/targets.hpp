// The fuzz targets of the online printers' library.
#pragma once

#include <array>

#include "fuzz/fuzz_target.hpp"

namespace fuzz {

/// The printer's answers to one command code, through the dispatcher with its status checks.
void onlineReply(Input input);
/// A BMP file of a graphic to upload.
void onlineBitmap(Input input);

inline constexpr std::array quorelTargets{
    Target{"online_reply", onlineReply},
    Target{"online_bitmap", onlineBitmap},
};

}  // namespace fuzz
