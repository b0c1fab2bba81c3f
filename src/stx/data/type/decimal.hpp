// Unsigned decimal text, read alike on every platform.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string>

namespace morw::stx::data::type {

struct UnsignedReading {
    uint32_t value;
    /// Nothing follows the digits.
    bool whole;
};

/// `std::stoul` as it is where `long` has 32 bits: blanks and a sign may lead, and a negative number wraps round.
inline UnsignedReading readUnsigned(const std::string& text) {
    constexpr int64_t widest = std::numeric_limits<uint32_t>::max();
    char* end = nullptr;
    const int64_t value = std::strtoll(text.c_str(), &end, 10);
    if (end == text.c_str()) {
        throw std::invalid_argument("stoul");
    }
    if (value > widest || value < -widest) {
        throw std::out_of_range("stoul");
    }
    return {static_cast<uint32_t>(value), end == text.c_str() + text.size()};
}

}  // namespace morw::stx::data::type
