// Answers that reach the driver through a line adapter, wrapped in packets. The driver only receives packets.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "legacy/engine/esc_answers.hpp"

namespace morw::legacy {

/// The first part of a two-part answer has come.
inline bool MuxSegmentPending = false;
/// How many bytes the last packets put into `LegacyAnswerBuffer`, and how many of them have been read.
inline uint32_t MuxAnswerLength = 0;
inline uint32_t MuxAnswerPosition = 0;
/// The parameter and the value of the last `MuxSetParameter`.
inline std::array<uint8_t, 2> MuxControlData{};

/// Receives one packet and puts its data into `LegacyAnswerBuffer`. False, with a code in `LegacyErrorByte`, for a
/// damaged packet, a fault that the adapter reports, and the first part of a two-part answer.
bool MuxReceivePacket();

/// The next byte of the received answer; past its end, a code and nothing.
std::optional<uint8_t> nextMuxAnswerByte();

/// A control exchange of type 1 to 9 with the adapter.
void MuxControl(uint8_t type);
/// The same: a control exchange is not repeated.
void MuxControlWithRetry(uint8_t type);
void MuxSetParameter(uint8_t parameter, uint8_t value);

/// Tells an adapter on TCP the baud rate and parity of its device, once after the link was opened.
/// False, with a code in `LegacyErrorByte`, when no command can follow.
bool switchAdapterBaudIfPending();

// The places where a command would be handed to the adapter and where a failed packet would be answered.
inline void MuxSendHook(const EscExchange& /*exchange*/) {}
inline void MuxErrorHook() {}

void resetMuxLink();

}  // namespace morw::legacy
