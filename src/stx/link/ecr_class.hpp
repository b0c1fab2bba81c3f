// The device class: the number that selects a device's command set and limits.
#pragma once

#include <cstdint>

namespace morw {

/// The model code (1 to 46) of an identified device, or one of the values below.
using EcrClass = int32_t;

inline constexpr EcrClass ecrNotConnected = -1;
inline constexpr EcrClass ecrNotIdentified = 0;
inline constexpr EcrClass ecrNotSupported = 47;

}  // namespace morw
