// The where-text by which the log names a `create` function that refused its argument.
#pragma once

#include <string>
#include <string_view>

namespace morw::stx::data {

/// The full signature of a `create`, from its class ("type::Nip") and its parameter types ("const std::string&").
std::string createSignature(std::string_view className, std::string_view parameters);

}  // namespace morw::stx::data
