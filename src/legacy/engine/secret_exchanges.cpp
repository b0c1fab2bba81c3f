#include "legacy/engine/secret_exchanges.hpp"

#include <algorithm>
#include <optional>

#include "legacy/engine/frame_codec.hpp"
#include "legacy/engine/text_splitter.hpp"
#include "morwick/result_codes.h"

namespace morw::legacy {
namespace {

constexpr char mask = '*';
constexpr size_t shortestFrame = 1 + frameTrailerLength;

/// The tags of the groups of one side of a secret exchange, and those of the groups that a log may show. A group is
/// shown only when its tag is listed in `shows` and its text is a number, and never in a refusal; of the rest only a
/// tag listed in `tags` is shown, and a group that begins with no such tag is masked whole. The first field, the
/// mnemonic of a request or the error number of an answer, is shown.
struct Groups {
    std::string_view tags;
    std::string_view shows;
};
struct SecretExchange {
    std::string_view mnemonic;
    Groups request;
    Groups answer;
};
// A login sends a user and a password, and its answer carries nothing that the driver reads. A pairing sends the tax
// number and a code, and is answered with whether the device is to be fiscalised and the device's login.
constexpr SecretExchange secretExchanges[] = {{"OLU", {"AB", ""}, {"", ""}}, {"OPU", {"AB", "A"}, {"AB", "B"}}};

enum class Side { Request, Answer };

const SecretExchange* secretExchangeOf(std::string_view mnemonic) {
    const auto* exchange = std::ranges::find(secretExchanges, mnemonic, &SecretExchange::mnemonic);
    return exchange != std::end(secretExchanges) ? exchange : nullptr;
}

/// The secret exchange whose mnemonic begins `data`, the data of a request, whether or not the mnemonic ends there.
const SecretExchange* secretExchangeBegunBy(std::string_view data) {
    const auto* exchange = std::ranges::find_if(
        secretExchanges, [&](const SecretExchange& secret) { return data.starts_with(secret.mnemonic); });
    return exchange != std::end(secretExchanges) ? exchange : nullptr;
}

/// Whether `data`, the first bytes of a request's data, may still turn out to be those of a secret exchange.
bool mayBeginSecretRequest(std::string_view data) {
    return secretExchangeBegunBy(data) != nullptr ||
           std::ranges::any_of(secretExchanges,
                               [&](const SecretExchange& secret) { return secret.mnemonic.starts_with(data); });
}

bool isNumber(std::string_view text) {
    if (text.starts_with('-')) {
        text.remove_prefix(1);
    }
    return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

/// What `IsErrorInAnswerFrame` reads as the device's error number: an empty first field reads as 0.
std::optional<uint32_t> errorNumberOf(std::string_view data) {
    const std::string_view first = TextSplitter(data, GS).nextOrEmpty();
    return first.empty() ? 0 : readUnsignedText(first);
}

bool beginsWithErrorNumber(std::string_view data) {
    return errorNumberOf(data).has_value();
}

/// `data` with '*' for each byte of a group that `groups` does not show; nothing when the data of an answer do not
/// begin with an error number. What the groups of a refusal hold is the device's own, so none of them is known to be
/// harmless: it may quote the very code that it refuses.
std::optional<std::string> maskedGroups(std::string_view data, Groups groups, Side side) {
    if (side == Side::Answer) {
        const std::optional<uint32_t> errorNumber = errorNumberOf(data);
        if (!errorNumber) {
            return std::nullopt;
        }
        if (*errorNumber != 0) {
            groups.shows = {};
        }
    }
    std::string shown(data);
    TextSplitter fields(data, GS);
    fields.next();
    const auto lists = [](std::string_view tags, char tag) { return tags.find(tag) != std::string_view::npos; };
    while (const auto group = fields.next()) {
        const bool tagged = !group->empty() && lists(groups.tags, group->front());
        const std::string_view text = tagged ? group->substr(1) : *group;
        if (!tagged || !lists(groups.shows, group->front()) || !isNumber(text)) {
            std::fill_n(shown.begin() + (text.data() - data.data()), text.size(), mask);
        }
    }
    return shown;
}

/// `bytes` with '*' from `first` on, but for a closing ETX.
std::string maskedFrom(std::string_view bytes, size_t first) {
    std::string shown(bytes);
    const size_t last = bytes.size() - (bytes.size() > first && bytes.back() == ETX ? 1 : 0);
    if (first < last) {
        std::fill(shown.begin() + static_cast<std::ptrdiff_t>(first), shown.begin() + static_cast<std::ptrdiff_t>(last),
                  mask);
    }
    return shown;
}

/// Every byte after the header, or after the STX when no header end is found, but a closing ETX.
std::string maskedWhole(std::string_view bytes) {
    const size_t headerEnd = bytes.find(FS, 1);
    return maskedFrom(bytes, headerEnd == std::string_view::npos ? std::min<size_t>(1, bytes.size()) : headerEnd + 1);
}

/// Where the data section of an encoded frame begins; nothing when the bytes are not a whole frame with a header end.
std::optional<size_t> dataStart(std::string_view bytes) {
    if (bytes.size() < shortestFrame || bytes.front() != STX || bytes.back() != ETX) {
        return std::nullopt;
    }
    const size_t headerEnd = bytes.find(FS, 1);
    if (headerEnd >= bytes.size() - frameTrailerLength) {
        return std::nullopt;
    }
    return headerEnd + 1;
}

/// A whole frame with its groups masked by `groups`, and then the CRC when anything was masked.
std::string maskedFrame(std::string_view bytes, Groups groups, Side side) {
    const std::optional<size_t> first = dataStart(bytes);
    if (!first) {
        return maskedWhole(bytes);
    }
    const size_t crc = bytes.size() - frameTrailerLength;
    // Bytes after a second FS are no part of the data that the driver reads, so it knows nothing of them.
    const size_t last = std::min(bytes.find(FS, *first), crc);
    const std::string_view data = bytes.substr(*first, last - *first);
    const std::optional<std::string> shownData = maskedGroups(data, groups, side);
    if (!shownData) {
        return maskedWhole(bytes);
    }
    std::string shown(bytes);
    if (*shownData != data || last != crc) {
        shown.replace(*first, data.size(), *shownData);
        std::fill(shown.begin() + static_cast<std::ptrdiff_t>(last), shown.end() - 1, mask);
    }
    return shown;
}

bool onThisLink(const SecretExchangeDue& due) {
    return due.link == OpenedLinkAddress;
}

bool dueOnThisLink() {
    return std::ranges::any_of(SecretExchangesDue, onThisLink);
}

/// The exchange due on this link whose request has `commandId`.
std::vector<SecretExchangeDue>::iterator dueOnThisLink(uint32_t commandId) {
    return std::ranges::find_if(SecretExchangesDue, [&](const SecretExchangeDue& due) {
        return due.commandId == commandId && onThisLink(due);
    });
}

bool isLatestRequestOnThisLink(uint32_t commandId) {
    return LatestRequest.commandId == commandId && LatestRequest.link == OpenedLinkAddress;
}

/// Ends the exchanges on this link that an answer to `commandId` shows to be over: those before it, and all of them
/// when it answers the latest request. That of its own number stays, since the device may send its answer again.
void endAnswered(uint32_t commandId) {
    const auto answered = dueOnThisLink(commandId);
    if (answered != SecretExchangesDue.end()) {
        SecretExchangesDue.erase(std::remove_if(SecretExchangesDue.begin(), answered, onThisLink), answered);
    } else if (isLatestRequestOnThisLink(commandId)) {
        std::erase_if(SecretExchangesDue, onThisLink);
    }
}

void noteSecretExchangeDue(const SecretExchangeDue& due) {
    if (SecretExchangesDue.size() == mostSecretExchangesDue) {
        SecretExchangesDue.erase(SecretExchangesDue.begin());
    }
    SecretExchangesDue.push_back(due);
}

/// The secret exchange that a whole frame which the driver would not take as sound may still be a request of, with
/// the command id that its header gives.
std::optional<SecretExchangeDue> secretRequestIn(std::string_view bytes) {
    const size_t headerEnd = bytes.find(FS, 1);
    if (headerEnd == std::string_view::npos) {
        return std::nullopt;
    }
    const SecretExchange* exchange = secretExchangeBegunBy(bytes.substr(headerEnd + 1));
    const std::string_view idText = TextSplitter(bytes.substr(1, headerEnd - 1), GS).nextOrEmpty();
    const std::optional<uint32_t> commandId = idText.empty() ? 1 : readUnsignedText(idText);
    if (exchange == nullptr || !commandId) {
        return std::nullopt;
    }
    return SecretExchangeDue{*commandId, exchange->mnemonic, OpenedLinkAddress};
}

/// Notes a whole frame that the host sent as a request. One that the driver would not take as sound is noted only
/// when it may be a secret request: a device may take what the checks of an answer refuse.
void noteHostFrame(std::string_view bytes) {
    TFraMe request;
    if (decodeFrame(bytes, request).code == MORWICK_OK) {
        noteRequestSent(request);
    } else if (const std::optional<SecretExchangeDue> due = secretRequestIn(bytes)) {
        noteSecretExchangeDue(*due);
    }
}

/// Where the bytes of a frame that may not end whole, from its STX, stop being known to be harmless; none when all
/// are. Those of a frame that may be the rest of a secret, or that has no header end yet, stop after the STX. Else
/// the header is harmless, and so is the rest up to the first mnemonic after an FS that is or may become that of a
/// secret exchange.
std::optional<size_t> secretFrom(std::string_view begun, bool mayBeSecretRest) {
    const size_t headerEnd = begun.find(FS, 1);
    if (mayBeSecretRest || headerEnd == std::string_view::npos) {
        return std::min<size_t>(1, begun.size());
    }
    for (size_t fs = headerEnd; fs != std::string_view::npos; fs = begun.find(FS, fs + 1)) {
        if (mayBeginSecretRequest(begun.substr(fs + 1))) {
            return fs + 1;
        }
    }
    return std::nullopt;
}

/// Whether the bytes of a frame are whole, with a header end and the CRC of what they hold, as a device takes them.
bool isWholeFrame(std::string_view bytes) {
    return dataStart(bytes).has_value() && hasSoundCrc(bytes);
}

/// What the host sends as it stands, read as one stream, as the device's reader takes it.
class HostStream {
public:
    std::string show(std::string_view bytes) {
        std::string shown;
        shown.reserve(bytes.size());
        for (const char byte : bytes) {
            if (byte == STX) {
                beginFrame(shown);
            } else if (frame_) {
                addToFrame(byte, shown);
            } else {
                addOutside(byte, shown);
            }
        }
        // What has not ended yet shows only as far as it is known to be harmless.
        if (frame_) {
            showBegun(shown);
        }
        if (letters_) {
            shown.append(letters_->size() - lettersShown_, mask);
            lettersShown_ = letters_->size();
        }
        return shown;
    }

private:
    void beginFrame(std::string& shown) {
        bool mayBeSecretRest = maskLeft_ > 0;
        if (frame_) {
            // The device drops a frame that another begins before it has ended, and the new one may be its rest.
            showBegun(shown);
            mayBeSecretRest = secretFrom(frame_->bytes(), mayBeSecretRest_).has_value();
        }
        releaseLetters(shown);
        frame_.emplace();
        frame_->add(STX);
        mayBeSecretRest_ = mayBeSecretRest;
        shownCount_ = 0;
        restMasked_.reset();
        maskLeft_ = 0;
    }

    void addToFrame(char byte, std::string& shown) {
        const size_t kept = frame_->bytes().size();
        const bool ended = frame_->add(byte);
        if (frame_->bytes().size() == kept) {
            // Longer than any frame that the device takes: the byte is not kept, and shows as the frame's start does.
            showBegun(shown);
            if (!restMasked_) {
                restMasked_ = secretFrom(frame_->bytes(), mayBeSecretRest_).has_value();
            }
            shown += ended || !*restMasked_ ? byte : mask;
        }
        if (ended) {
            endFrame(shown);
        }
    }

    void endFrame(std::string& shown) {
        const std::string_view bytes = frame_->bytes();
        const bool whole = !frame_->cut() && isWholeFrame(bytes);
        if (whole) {
            shown.append(shownRequest(bytes), shownCount_);
        } else {
            showBegun(shown);
        }
        noteHostFrame(bytes);
        // The rest of a frame that the device would not take may follow it.
        maskLeft_ = !whole && secretFrom(bytes, mayBeSecretRest_) ? FrameAssembler::longestFrame : 0;
        frame_.reset();
    }

    void addOutside(char byte, std::string& shown) {
        if (maskLeft_ > 0) {
            --maskLeft_;
            shown += mask;
            return;
        }
        if (letters_) {
            std::string letters = *letters_ + byte;
            if (secretExchangeBegunBy(letters) != nullptr) {
                // A secret request that the host sent without its STX, or the rest of one.
                shown.append(letters.size() - lettersShown_, mask);
                letters_.reset();
                maskLeft_ = FrameAssembler::longestFrame;
                return;
            }
            if (mayBeginSecretRequest(letters)) {
                letters_ = std::move(letters);
                return;
            }
            releaseLetters(shown);
        }
        shown += byte;
        if (byte == FS) {
            letters_.emplace();
            lettersShown_ = 0;
        }
    }

    /// Shows the bytes of the frame begun that have not been shown yet.
    void showBegun(std::string& shown) {
        const std::string_view bytes = frame_->bytes();
        if (shownCount_ < bytes.size()) {
            const std::optional<size_t> secret = secretFrom(bytes, mayBeSecretRest_);
            shown.append(secret ? maskedFrom(bytes, *secret) : std::string(bytes), shownCount_);
            shownCount_ = bytes.size();
        }
    }

    /// Shows the letters held after an FS outside frames, which turned out to begin no secret exchange's mnemonic.
    void releaseLetters(std::string& shown) {
        if (letters_) {
            shown.append(*letters_, lettersShown_);
            letters_.reset();
        }
    }

    /// The frame that has begun and not ended, as the device's reader holds it; nothing outside a frame.
    std::optional<FrameAssembler> frame_;
    /// The frame begun may be the rest of a secret request that the device did not take.
    bool mayBeSecretRest_ = false;
    /// How many of its bytes the log has been given, in earlier sends.
    size_t shownCount_ = 0;
    /// Once it runs past the longest frame, whether the bytes that are not kept are masked.
    std::optional<bool> restMasked_;
    /// Outside frames, the letters after an FS while they may still begin a secret exchange's mnemonic.
    std::optional<std::string> letters_;
    /// How many of them the log has been given, masked, in earlier sends.
    size_t lettersShown_ = 0;
    /// How many more bytes outside frames are masked, as the rest of a secret request.
    size_t maskLeft_ = 0;
};

HostStream hostStream;

}  // namespace

std::string shownRequest(std::string_view bytes) {
    const std::optional<size_t> first = dataStart(bytes);
    if (!first) {
        // Bytes that only begin like a secret request are masked as a whole.
        const size_t headerEnd = bytes.find(FS);
        const bool secret =
            headerEnd != std::string_view::npos && secretExchangeBegunBy(bytes.substr(headerEnd + 1)) != nullptr;
        return secret ? maskedWhole(bytes) : std::string(bytes);
    }
    const std::string_view data = bytes.substr(*first, bytes.size() - frameTrailerLength - *first);
    const SecretExchange* exchange = secretExchangeOf(TextSplitter(data, GS).nextOrEmpty());
    return exchange != nullptr ? maskedFrame(bytes, exchange->request, Side::Request) : std::string(bytes);
}

std::string shownAnswer(std::string_view bytes, std::string_view mnemonic, bool answersIt) {
    const SecretExchange* exchange = secretExchangeOf(mnemonic);
    if (exchange == nullptr) {
        return std::string(bytes);
    }
    return answersIt ? maskedFrame(bytes, exchange->answer, Side::Answer) : maskedWhole(bytes);
}

std::string shownAnswerData(std::string_view data, std::string_view mnemonic) {
    const SecretExchange* exchange = secretExchangeOf(mnemonic);
    if (exchange == nullptr) {
        return std::string(data);
    }
    return maskedGroups(data, exchange->answer, Side::Answer).value_or(std::string(data.size(), mask));
}

void noteRequestSent(const TFraMe& request) {
    LatestRequest = {request.header.command_id.value, OpenedLinkAddress};
    if (const SecretExchange* exchange = secretExchangeOf(TextSplitter(request.data.text, GS).nextOrEmpty())) {
        noteSecretExchangeDue({LatestRequest.commandId, exchange->mnemonic, OpenedLinkAddress});
    }
}

std::string shownHostBytes(std::string_view bytes) {
    return hostStream.show(bytes);
}

std::string shownReceivedFrame(std::string_view bytes, const TFraMe* sound) {
    if (!dueOnThisLink()) {
        return std::string(bytes);
    }
    if (sound == nullptr) {
        return maskedWhole(bytes);
    }
    const uint32_t commandId = sound->header.command_id.value;
    const bool isAnswer = isAnswerDirection(sound->header.direction.text);
    const auto due = dueOnThisLink(commandId);
    // Beside the frames of a secret exchange, only the answer to the latest request, which has none, is known.
    std::string shown = due != SecretExchangesDue.end()                    ? shownAnswer(bytes, due->mnemonic, isAnswer)
                        : isAnswer && isLatestRequestOnThisLink(commandId) ? std::string(bytes)
                                                                           : maskedWhole(bytes);
    if (isAnswer && beginsWithErrorNumber(sound->data.text)) {
        endAnswered(commandId);
    }
    return shown;
}

uint8_t shownReceivedByte(uint8_t byte) {
    return dueOnThisLink() ? static_cast<uint8_t>(mask) : byte;
}

void noteByteAnswerReceived() {
    std::erase_if(SecretExchangesDue, onThisLink);
}

void resetSecretExchanges() {
    SecretExchangesDue.clear();
    LatestRequest = {};
    hostStream = {};
}

}  // namespace morw::legacy
