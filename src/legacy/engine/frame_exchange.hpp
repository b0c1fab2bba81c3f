// Sends a text frame and waits for its answer: the road of every STX command.
// Each function leaves its result code in `LegacyErrorByte`; a `uint8_t` result is that code.
#pragma once

#include <cstdint>

#include "legacy/engine/error_cells.hpp"
#include "legacy/engine/frame.hpp"

namespace morw::legacy {

/// Sends a request, unless an earlier step of the same call has left an error. A request is never repeated: the
/// device might have carried it out.
uint8_t SendFrame(TFraMe frame);

/// Renders the header texts and the CRC into `frame` and sends it. A frame with STX or ETX inside is refused.
uint8_t WriteFrame(TFraMe& frame);

/// Reads and checks the next frame, whichever request it answers.
uint8_t ReadFrame(TFraMe& answer);

/// Reads frames until one answers `request`, then judges it with `IsErrorInAnswerFrame`. A damaged frame ends the wait.
uint8_t ReceiveAnswerFrame(const TFraMe& request, TFraMe& answer);

/// Judges the error number with which an answer's data begins: success, or the STX error code. With the latter,
/// `LegacyExtendedError` is the device's number, or 0 when the answer does not say enough about the error or the
/// number is one that is never passed on.
uint8_t IsErrorInAnswerFrame(const TFraMe& request, const TFraMe& answer);

/// Sends the request and receives its answer; true on success.
bool exchangeFrames(const TFraMe& request, TFraMe& answer);

/// The same for a new request of its own that carries `data`.
bool exchangeText(std::string_view data, TFraMe& answer);

}  // namespace morw::legacy
