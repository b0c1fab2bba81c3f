// The request and answer buffers of the byte protocol. Position 1 is the first byte on the line; 0 is not used.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace morw::legacy {

/// The highest position of either buffer.
inline constexpr size_t escBufferPositions = 1024;

/// Where the status byte is set aside for the commands whose second answer begins with one.
inline constexpr size_t answerStatusPosition = 255;

using EscBuffer = std::array<uint8_t, 1 + escBufferPositions>;

// Both keep their content between commands.
inline EscBuffer LegacyRequestBuffer{};
inline EscBuffer LegacyAnswerBuffer{};

inline void resetEscBuffers() {
    LegacyRequestBuffer = LegacyAnswerBuffer = {};
}

}  // namespace morw::legacy
