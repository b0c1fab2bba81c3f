// Finds out which protocol the device on a freshly opened link speaks.
#pragma once

#include <chrono>

#include "api/facade/facade.hpp"

namespace morw::api {

enum class Protocol { NoAnswer = -1, Esc = 0, Stx = 1 };

/// Tries a text frame, then a byte command. Without an answer to either, `lastApiError` holds the receive time-out.
Protocol detectDeviceProtocol(Morwick& facade);

/// Whether the device gives a type number in a text frame. Only then do the serial time-outs stay at `timeout`.
/// The code of a failed exchange stays in the error byte.
bool probeStxDevice(Morwick& facade, std::chrono::milliseconds timeout);

/// Whether the device answers the identification command of the byte protocol. A failure leaves no code behind.
bool probeEscDevice(std::chrono::milliseconds timeout);

}  // namespace morw::api
