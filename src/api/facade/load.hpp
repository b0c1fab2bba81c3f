// The objects that live from the library's loading to its unloading.
#pragma once

#include <filesystem>
#include <string_view>

#include "api/facade/facade.hpp"

namespace morw {

inline constexpr std::string_view driverTag = "morwick-v6";
inline constexpr Morwick::Version driverVersion{6, 106, 3};

/// The one facade, built over its environment while the library loads.
Morwick& theMorwick();

/// Does what unloading the library and loading it again would do, with config.txt and logs/ in `folder`.
/// Neither a bad configuration file nor a missing log folder makes it fail, and no device is contacted.
void reloadDriver(const std::filesystem::path& folder);

}  // namespace morw
