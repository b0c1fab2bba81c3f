// What a log may show of a frame of a secret exchange. Those exchanges are a login and a pairing: the table that names
// them, with the groups of each that are harmless, opens the source file. The frame log, the console, the byte trace
// and the error records all ask here, so that a login or a pairing code reaches none of them.
//
// The default is the mask. A frame of a secret exchange is shown only as far as the driver has taken it apart and
// knows its groups to be harmless, and no group of a refusal is known to be.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace morw::legacy {

/// What a log shows in place of each byte that it may not show.
inline constexpr char maskedByte = '*';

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

/// The mnemonic of the secret exchange named `mnemonic`, as the table holds it; empty for any other exchange.
std::string_view secretMnemonicOf(std::string_view mnemonic);

/// The mnemonic of the secret exchange that begins `data`, the data of a request, whether or not the mnemonic ends
/// there; empty when none does.
std::string_view secretMnemonicBegunBy(std::string_view data);

/// Whether `data`, the first bytes of a request's data, may still turn out to be those of a secret exchange.
bool mayBeginSecretRequest(std::string_view data);

/// Whether the data of an answer begin with what the driver reads as the device's error number.
bool beginsWithErrorNumber(std::string_view data);

/// Whether the bytes of a frame are whole, with a header end and the CRC of what they hold, as a device takes them.
bool isWholeFrame(std::string_view bytes);

/// `bytes` with '*' from `first` on, but for a closing ETX.
std::string maskedFrom(std::string_view bytes, size_t first);

/// Every byte after the header, or after the STX when no header end is found, but a closing ETX.
std::string maskedWhole(std::string_view bytes);

}  // namespace morw::legacy
