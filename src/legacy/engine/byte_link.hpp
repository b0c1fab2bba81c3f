// Bytes to and from the device over whichever link the settings name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/socket.hpp"

namespace morw::legacy {

/// After so many bytes that are not the answer, the line is taken to carry noise.
inline constexpr size_t longestSearchForAnswer = 16384;

/// Logs and sends bytes that the engine built: a request, or a command of the byte protocol. The caller stores the
/// code of a failure, though TCP leaves one of its own. Nothing is sent in the multiplexer's packet mode. Only TCP
/// keeps bytes back for the next send.
bool SendBytes(std::string_view bytes, platform::Socket::Push push = platform::Socket::Push::Now);

/// `SendBytes` with an entry in the byte trace.
bool sendAndTraceBytes(std::string_view bytes);

/// The same for bytes that the host sends as they stand, which the log and the trace show as the next part of one
/// stream (host_bytes.hpp); what the export `PoslanoCiagBajtow` does.
bool sendHostBytes(std::string_view bytes);

/// Receives and logs one byte of the byte protocol. A failure stores its code and gives nothing.
std::optional<uint8_t> tryReceiveLegacyByte();

/// As `tryReceiveLegacyByte`, for callers that look at `LegacyErrorByte`; a failure gives 0.
inline uint8_t ReceiveLegacyByte() {
    return tryReceiveLegacyByte().value_or(0);
}

/// Receives one byte of a text frame or a packet, unlogged. A failure stores a code and gives nothing.
std::optional<uint8_t> ReceiveFrameByte();

// The codes with which the present kind of link reports a failed send and a silent device.
uint32_t sendFailureCode();
uint32_t noAnswerCode();

/// Whether the multiplexer's line has a carrier; true on every other kind of link.
bool IsDcdOn();

}  // namespace morw::legacy
