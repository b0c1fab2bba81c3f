// Which exchanges with the device carry a secret, and what a log may show of the bytes that go out and come in while
// one is under way. The frame log, the console, the byte trace and the error records all ask here, so that a login or
// a pairing code reaches none of them. Those exchanges are a login and a pairing: the table that names them, with the
// groups of each that are harmless, opens the source file.
//
// The default is the mask. A frame of a secret exchange is shown only as far as the driver has taken it apart and
// knows its groups to be harmless, and no group of a refusal is known to be. While one is under way on a link, a frame
// received there that the driver could not read whole, found damaged, found no error number in, or could not pair as
// the answer with its request or with the latest request, shows nothing of its data section and CRC.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "legacy/engine/frame.hpp"
#include "legacy/engine/link_control.hpp"

namespace morw::legacy {

/// An encoded request as a log may show it. In that of a secret exchange each byte of a group that is not known to be
/// harmless is '*', and so is the CRC that would give it away; any other bytes come back as they are.
std::string shownRequest(std::string_view bytes);

/// An encoded frame received in the exchange `mnemonic` as a log may show it. `answersIt` says that the driver read
/// the frame whole, found it sound and paired it with the request as its answer: only then, and when its data begin
/// with an error number, is it shown group by group as a request is, with every group of a refusal masked. A frame of
/// an exchange without a secret comes back as it is.
std::string shownAnswer(std::string_view bytes, std::string_view mnemonic, bool answersIt);

/// The data section of a sound answer in the exchange `mnemonic`, as the error records that quote it may show it.
std::string shownAnswerData(std::string_view data, std::string_view mnemonic);

// The engine's secret exchanges whose answer may still come. One is due from the moment its request goes out until
// the device, on the same link, answers a later secret request or the latest request with a text frame, or gives the
// whole answer of a byte command. Its own answer ends those before it but not itself, for the device may send that
// answer again. The device takes one request at a time, so once it has answered a later one, an earlier answer is no
// longer on its way. An answer on another link says nothing of them: that may be another device. A link that closes
// ends none: on a serial line, behind a multiplexer and behind a network-to-serial adapter the same device may still be
// at the other end, and its answer may come on the next connection to that address, before that to its first request,
// which then ends them.

struct SecretExchangeDue {
    uint32_t commandId = 0;
    std::string_view mnemonic;
    LinkAddress link;
};
/// In the order of their requests. A device that answers nothing leaves no more than this many, the oldest going.
inline constexpr size_t mostSecretExchangesDue = 16;
inline std::vector<SecretExchangeDue> SecretExchangesDue;

/// The latest request written, secret or not.
struct RequestSent {
    uint32_t commandId = 0;
    LinkAddress link;
};
inline RequestSent LatestRequest;

/// Notes a request that has gone, or may have gone, to the device.
void noteRequestSent(const TFraMe& request);

/// Bytes that the host sends as they stand, which the engine did not build, as a log may show them. All that the host
/// sends so is read as one stream, as the device's reader takes it: a frame runs from an STX to the next ETX, or to the
/// next STX, which begins a new one, and no more of it is kept than the reader keeps (`FrameAssembler::longestFrame`).
/// The rest of a longer frame shows as its start does. Only what is known to be harmless shows; the rest is '*':
/// - a frame that ends whole, with a header end and its CRC, shows as its request would;
/// - any other frame shows its header, then is masked from the first mnemonic after an FS that is or may become that
///   of a secret exchange; one with no header end, or one that may be the rest of a secret, is masked after its STX;
/// - outside frames, bytes show as they are, but from a secret exchange's mnemonic after an FS on, and after a frame
///   that did not end whole and was masked. There the mask runs to the next STX, for at most the longest frame, and
///   the frame that this STX begins is masked after it unless it ends whole.
/// Each frame that ends is noted as a request when the checks of an answer would take it, and as a secret exchange
/// due when they would not but it begins like a secret request and its header gives a number.
std::string shownHostBytes(std::string_view bytes);

/// A frame that the engine received, as a log may show it. `sound` is the frame taken apart when it was read whole
/// and passed its checks, else null. Ends the exchanges that the frame shows to be over.
std::string shownReceivedFrame(std::string_view bytes, const TFraMe* sound);

/// A byte received outside a text frame, as a log may show it: '*' while a secret answer is due on the link.
uint8_t shownReceivedByte(uint8_t byte);

/// The device has given the whole answer to a byte command, so it has answered every request before it on the link.
void noteByteAnswerReceived();

/// Forgets the exchanges due and the host's stream: the engine is reset.
void resetSecretExchanges();

}  // namespace morw::legacy
