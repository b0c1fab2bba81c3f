// The JSON text in which a virtual cash register keeps a customer display's configuration:
//     {"type":"T","ver":"1","conf":{"ip":"10.0.0.7","port":"9100"}}
// The display's number travels beside the text.
#pragma once

#include <string>

#include "stx/actions/records.hpp"

namespace morw::stx::frame::virt {

/// "conf" is left out for a display without an address. Bytes above 0x7F are written as they are.
std::string displayConfigText(const entity::DisplayConfig& config);

/// Without "conf" the address is empty and the port 0. Throws a `std::runtime_error` for a text that is not JSON in
/// UTF-8, lacks a member or has a port that is not an integer.
entity::DisplayConfig::ptr readDisplayConfig(int32_t displayNo, const std::string& text);

}  // namespace morw::stx::frame::virt
