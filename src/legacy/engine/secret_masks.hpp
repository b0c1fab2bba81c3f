// What a log may show of a frame of a secret exchange. Those exchanges are a login and a pairing: the table that names
// them, with the groups of each that are harmless, opens the source file. The frame log, the console, the byte trace
// and the error records all ask here, so that a login or a pairing code reaches none of them.
//
// The default is the mask. A frame of a secret exchange is shown only as far as the driver has taken it apart and
// knows its groups to be harmless, and no group of a refusal is known to be.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace morw::legacy {

/// What a log shows in place of each byte that it may not show.
inline constexpr char maskedByte = '*';

/// An encoded request as a log may show it. In one whose data are a secret exchange's request, as the driver builds it,
/// each byte of a group that is not known to be harmless is '*', and so is the CRC that would give it away. In any
/// other that a device may read as a secret request (`secretRequestIn`), every byte is '*' from the letters of its
/// mnemonic on, CRC and all. Any other bytes come back as they are.
std::string shownRequest(std::string_view bytes);

/// An encoded frame received in the exchange `mnemonic` as a log may show it. `answersIt` says that the driver read
/// the frame whole, found it sound and paired it with the request as its answer: only then, and when its data begin
/// with an error number, is it shown group by group as a request is, with every group of a refusal masked. A frame of
/// an exchange without a secret comes back as it is.
std::string shownAnswer(std::string_view bytes, std::string_view mnemonic, bool answersIt);

/// The data section of a sound answer in the exchange `mnemonic`, as the error records that quote it may show it.
std::string shownAnswerData(std::string_view data, std::string_view mnemonic);

/// Where a device may read a secret exchange's mnemonic in the data of a request that the host sent or had the driver
/// build. A device need not read a frame as the driver does: it may start its data at the first byte after the header
/// end that is neither FS nor GS, or take the command after any later FS, and it may read three letters alone.
struct SecretRequest {
    /// Where the first letters that begin a secret exchange's mnemonic lie in the data.
    size_t first = 0;
    /// Of the secret exchanges that the data may be a request of, the one whose answer a log shows least of; empty
    /// while the letters only may still become a mnemonic.
    std::string_view mnemonic;
};

/// The first command of `data` and each command after an FS in it, past the FS and GS bytes before it, is read as a
/// secret request when it begins with a secret exchange's mnemonic, whatever follows those letters; with `moreMayCome`,
/// also when its letters may still become one. Nothing when no command is.
std::optional<SecretRequest> secretRequestIn(std::string_view data, bool moreMayCome = false);

/// Whether a device may skip `byte` before the command that follows an FS.
bool boundsCommand(char byte);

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
