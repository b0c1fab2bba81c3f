// What a log may show of the bytes that the host sends as they stand, which the engine did not build.
#pragma once

#include <string>
#include <string_view>

namespace morw::legacy {

/// Bytes that the host sends as they stand, as a log may show them. All that the host sends so is read as one stream,
/// as the device's reader takes it: a frame runs from an STX to the next ETX, or to the next STX, which begins a new
/// one, and no more of it is kept than the reader keeps (`FrameAssembler::longestFrame`). Only what is known to be
/// harmless shows; the rest is '*':
/// - a frame that ends whole, with a header end and its CRC, shows as its request would;
/// - any other frame shows as it is up to the first command that is or may become a secret request where a device may
///   read one (`secretRequestIn`), and is masked from there. One that may be the rest of a secret is masked after its
///   STX; one with no header end else shows as it is, for it holds no mnemonic;
/// - the bytes of a longer frame that are not kept are masked where its start is, and else watched as those outside
///   frames are;
/// - outside frames, bytes show as they are, but from a secret exchange's mnemonic after an FS and any FS or GS bytes
///   that follow it on, and after a frame that did not end whole and was masked. There the mask runs to the next STX,
///   for at most the longest frame, and the frame that this STX begins is masked after it unless it ends whole.
/// Each frame that ends is noted (`noteHostFrame`).
std::string shownHostBytes(std::string_view bytes);

/// Forgets what the host has sent: the engine is reset.
void resetHostBytes();

}  // namespace morw::legacy
