#include "legacy/engine/secret_exchanges.hpp"

#include <algorithm>
#include <optional>

#include "legacy/engine/frame_codec.hpp"
#include "legacy/engine/secret_masks.hpp"
#include "legacy/engine/text_splitter.hpp"
#include "morwick/result_codes.h"

namespace morw::legacy {
namespace {

bool onThisLink(const SecretExchangeDue& due) {
    return due.link == OpenedLinkAddress;
}

bool dueOnThisLink() {
    return std::ranges::any_of(SecretExchangesDue, onThisLink);
}

using Due = std::vector<SecretExchangeDue>::const_iterator;

/// The exchange due on this link whose request bore `commandId`.
Due dueOnThisLink(uint32_t commandId) {
    return std::ranges::find_if(SecretExchangesDue, [&](const SecretExchangeDue& due) {
        return due.commandId == commandId && onThisLink(due);
    });
}

/// The same, or else the first due on this link whose number is not known.
Due dueOnThisLinkThatMayBe(uint32_t commandId) {
    const Due due = dueOnThisLink(commandId);
    return due != SecretExchangesDue.end() ? due : std::ranges::find_if(SecretExchangesDue, [](const auto& other) {
        return !other.commandId && onThisLink(other);
    });
}

bool isLatestRequestOnThisLink(uint32_t commandId) {
    return LatestRequest.commandId == commandId && LatestRequest.link == OpenedLinkAddress;
}

/// Ends the exchanges on this link that an answer to `commandId` shows to be over: those whose requests went before
/// the secret request of that number, or else before the latest request when it answers that. Its own stays, since
/// the device may send its answer again.
void endAnswered(uint32_t commandId) {
    const Due answered = dueOnThisLink(commandId);
    const std::optional<uint64_t> order = answered != SecretExchangesDue.end()   ? answered->order
                                          : isLatestRequestOnThisLink(commandId) ? std::optional(LatestRequest.order)
                                                                                 : std::nullopt;
    if (order) {
        std::erase_if(SecretExchangesDue,
                      [&](const SecretExchangeDue& due) { return due.order < *order && onThisLink(due); });
    }
}

size_t dueOn(const LinkAddress& link) {
    return static_cast<size_t>(
        std::ranges::count_if(SecretExchangesDue, [&](const SecretExchangeDue& due) { return due.link == link; }));
}

/// The link whose oldest exchange due a new one on `link` pushes out, when one must go.
std::optional<LinkAddress> linkToMakeRoomOn(const LinkAddress& link) {
    if (dueOn(link) == mostSecretExchangesDue) {
        return link;
    }
    if (SecretExchangesDue.size() < mostSecretExchangesDueInAll) {
        return std::nullopt;
    }
    const LinkAddress* fullest = &link;
    for (const SecretExchangeDue& due : SecretExchangesDue) {
        if (dueOn(due.link) > dueOn(*fullest)) {
            fullest = &due.link;
        }
    }
    return *fullest;
}

void noteSecretExchangeDue(SecretExchangeDue due) {
    if (const std::optional<LinkAddress> link = linkToMakeRoomOn(due.link)) {
        SecretExchangesDue.erase(std::ranges::find(SecretExchangesDue, *link, &SecretExchangeDue::link));
    }
    due.order = RequestsNoted;
    SecretExchangesDue.push_back(std::move(due));
}

/// Notes a request of this number with these data, and the secret exchange that a device may read in them.
void noteRequest(uint32_t commandId, std::string_view data) {
    LatestRequest = {commandId, OpenedLinkAddress, ++RequestsNoted};
    if (const std::optional<SecretRequest> secret = secretRequestIn(data)) {
        noteSecretExchangeDue({commandId, secret->mnemonic, OpenedLinkAddress});
    }
}

}  // namespace

void noteHostFrame(std::string_view bytes) {
    const size_t headerEnd = bytes.find(FS, 1);
    if (headerEnd == std::string_view::npos) {
        return;
    }
    // The data run on to the CRC, whose hexadecimal digits begin no mnemonic.
    const std::string_view data = bytes.substr(headerEnd + 1);
    TFraMe request;
    if (decodeFrame(bytes, request).code == MORWICK_OK) {
        noteRequest(request.header.command_id.value, data);
    } else if (const std::optional<SecretRequest> secret = secretRequestIn(data)) {
        // A device may take what the checks of an answer refuse, and read a number that the driver cannot.
        const std::string_view idText = TextSplitter(bytes.substr(1, headerEnd - 1), GS).nextOrEmpty();
        ++RequestsNoted;
        noteSecretExchangeDue({idText.empty() ? 1 : readUnsignedText(idText), secret->mnemonic, OpenedLinkAddress});
    }
}

void noteRequestSent(const TFraMe& request) {
    noteRequest(request.header.command_id.value, request.data.text);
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
    const Due due = dueOnThisLinkThatMayBe(commandId);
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
    return dueOnThisLink() ? static_cast<uint8_t>(maskedByte) : byte;
}

void noteByteAnswerReceived() {
    std::erase_if(SecretExchangesDue, onThisLink);
}

void resetSecretExchanges() {
    SecretExchangesDue.clear();
    LatestRequest = {};
    RequestsNoted = 0;
}

}  // namespace morw::legacy
