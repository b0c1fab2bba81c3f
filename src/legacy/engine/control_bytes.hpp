// The ASCII control bytes of the two device protocols.
#pragma once

#include <cstdint>

namespace morw::legacy {

// Text frames: the frame's two ends, the end of its header, and the separators of groups, records and units.
inline constexpr char STX = 0x02;
inline constexpr char ETX = 0x03;
inline constexpr char FS = 0x1C;
inline constexpr char GS = 0x1D;
inline constexpr char RS = 0x1E;
inline constexpr char US = 0x1F;

/// Whether the byte has a meaning of its own in a text frame, so that no text may hold it.
constexpr bool isFrameControl(char byte) {
    return byte == STX || byte == ETX || (byte >= FS && byte <= US);
}

// The byte protocol.
inline constexpr uint8_t ACK = 0x06;
inline constexpr uint8_t NAK = 0x15;
inline constexpr uint8_t ESC = 0x1B;

}  // namespace morw::legacy
