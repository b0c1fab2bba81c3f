// Runs one command of the byte protocol: ESC, a code, request bytes, and up to two answers.
// The outcome is left in `LegacyErrorByte` and the answer, without its acknowledgement, in `LegacyAnswerBuffer`.
#pragma once

#include <cstddef>
#include <cstdint>

#include "legacy/engine/error_cells.hpp"
#include "legacy/engine/esc_answers.hpp"
#include "legacy/engine/esc_buffers.hpp"

namespace morw::legacy {

/// Reads the device's extended error number or a parameter block, by request byte 1.
inline constexpr uint8_t deviceQueryCommand = 29;

/// Off, as a repeated command could sell twice. When on, a command that the line garbled is tried four times.
inline bool RetriesEnabled = false;
/// Limits the next command to two tries.
inline bool ReducedRetriesOnce = false;

/// Sends positions 1 to `request` of `LegacyRequestBuffer` with the command, and fetches `LegacyExtendedError` when
/// the device reports one. `firstAnswer` bytes are expected right after the code and `secondAnswer` bytes after the
/// request; both counts include the acknowledgement. Of the code and these two counts only the low byte is used.
void ExecuteLegacyCommand(int32_t code, size_t firstAnswer, size_t request, size_t secondAnswer);

/// The tries of one command; each begins with a cleared error byte.
void ExchangeWithRetries(const EscExchange& exchange);

/// One try.
void ExchangeEscCommand(const EscExchange& exchange);

/// One try, unless an error is pending.
void ExchangeEscCommandOnce(const EscExchange& exchange);

void resetEscExecutor();

/// While one that is on lives, a command that expects no answer waits over TCP for the command after it, and both
/// leave in one write: the device gets the same bytes, in one piece. What still waits leaves when the last one ends.
class CommandsTogether {
public:
    explicit CommandsTogether(bool on);
    ~CommandsTogether();
    CommandsTogether(const CommandsTogether&) = delete;
    CommandsTogether& operator=(const CommandsTogether&) = delete;

private:
    bool outer_;
};

}  // namespace morw::legacy
