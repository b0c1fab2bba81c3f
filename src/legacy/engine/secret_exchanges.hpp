// The book of the secret exchanges whose answer may still come, and what a log may show of the bytes that come in
// while one is under way. While one is under way on a link, a frame received there that the driver could not read
// whole, found damaged, found no error number in, or could not pair as the answer with its request or with the latest
// request, shows nothing of its data section and CRC (secret_masks.hpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "legacy/engine/frame.hpp"
#include "legacy/engine/link_control.hpp"

namespace morw::legacy {

// One is due from the moment its request goes out until the device, on the same link, answers a later secret request,
// or the latest request once that went after it, with a text frame, or gives the whole answer of a byte command. Its
// own answer ends those before it but not itself, for the device may send that answer again. The device takes one
// request at a time, so once it has answered a later one, an earlier answer is no longer on its way. An answer on
// another link says nothing of them: that may be another device. A link that closes ends none: on a serial line,
// behind a multiplexer and behind a network-to-serial adapter the same device may still be at the other end, and its
// answer may come on the next connection to that address, before that to its first request, which then ends them.
// One whose number the driver could not read may be answered with any number, so every frame on its link is shown as
// its answer may be.

struct SecretExchangeDue {
    /// None where the request bore a number that the driver cannot read: any answer may carry what a device read.
    std::optional<uint32_t> commandId;
    std::string_view mnemonic;
    LinkAddress link;
    /// Where its request comes among all requests noted.
    uint64_t order = 0;
};
/// In the order of their requests. A device that answers nothing leaves no more than this many on its link: a new one
/// pushes out the oldest there.
inline constexpr size_t mostSecretExchangesDue = 16;
/// However many links the host opens, the book holds no more than this many. When it is full, a new one pushes out
/// the oldest of the link that has the most, its own where that has as many.
inline constexpr size_t mostSecretExchangesDueInAll = 16 * mostSecretExchangesDue;
inline std::vector<SecretExchangeDue> SecretExchangesDue;

/// The latest request written, secret or not.
struct RequestSent {
    uint32_t commandId = 0;
    LinkAddress link;
    uint64_t order = 0;
};
inline RequestSent LatestRequest;
/// How many requests have been noted.
inline uint64_t RequestsNoted = 0;

/// Notes a request that has gone, or may have gone, to the device, and as a secret exchange due when a device may read
/// a secret request in its data (`secretRequestIn`).
void noteRequestSent(const TFraMe& request);

/// Notes a whole frame that the host sent as it stands as a request when the checks of an answer would take it, and
/// as a secret exchange due when they would not but a device may read a secret request in it: a device may take what
/// those checks refuse, and read a number that the driver cannot.
void noteHostFrame(std::string_view bytes);

/// A frame that the engine received, as a log may show it. `sound` is the frame taken apart when it was read whole
/// and passed its checks, else null. Ends the exchanges that the frame shows to be over.
std::string shownReceivedFrame(std::string_view bytes, const TFraMe* sound);

/// A byte received outside a text frame, as a log may show it: '*' while a secret answer is due on the link.
uint8_t shownReceivedByte(uint8_t byte);

/// The device has given the whole answer to a byte command, so it has answered every request before it on the link.
void noteByteAnswerReceived();

/// Forgets the exchanges due: the engine is reset.
void resetSecretExchanges();

}  // namespace morw::legacy
