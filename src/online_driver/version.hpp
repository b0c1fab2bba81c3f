// The driver's name and version.
#pragma once

#include <cstdint>
#include <string_view>

namespace quorel {

constexpr std::string_view driverName = "QUOREL DLL";
constexpr int32_t driverMajorVersion = 1;
constexpr int32_t driverMinorVersion = 450;
constexpr std::string_view driverVersionText = "QUOREL DLL 1.450";

}  // namespace quorel
