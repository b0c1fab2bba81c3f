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

/// The secret exchange that a whole frame which the driver would not take as sound may still be a request of, with
/// the command id that its header gives.
std::optional<SecretExchangeDue> secretRequestIn(std::string_view bytes) {
    const size_t headerEnd = bytes.find(FS, 1);
    if (headerEnd == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view mnemonic = secretMnemonicBegunBy(bytes.substr(headerEnd + 1));
    const std::string_view idText = TextSplitter(bytes.substr(1, headerEnd - 1), GS).nextOrEmpty();
    const std::optional<uint32_t> commandId = idText.empty() ? 1 : readUnsignedText(idText);
    if (mnemonic.empty() || !commandId) {
        return std::nullopt;
    }
    return SecretExchangeDue{*commandId, mnemonic, OpenedLinkAddress};
}

void noteSecretExchangeDue(const SecretExchangeDue& due) {
    if (SecretExchangesDue.size() == mostSecretExchangesDue) {
        SecretExchangesDue.erase(SecretExchangesDue.begin());
    }
    SecretExchangesDue.push_back(due);
}

}  // namespace

void noteHostFrame(std::string_view bytes) {
    TFraMe request;
    if (decodeFrame(bytes, request).code == MORWICK_OK) {
        noteRequestSent(request);
    } else if (const std::optional<SecretExchangeDue> due = secretRequestIn(bytes)) {
        noteSecretExchangeDue(*due);
    }
}

void noteRequestSent(const TFraMe& request) {
    LatestRequest = {request.header.command_id.value, OpenedLinkAddress};
    const std::string_view mnemonic = secretMnemonicOf(TextSplitter(request.data.text, GS).nextOrEmpty());
    if (!mnemonic.empty()) {
        noteSecretExchangeDue({LatestRequest.commandId, mnemonic, OpenedLinkAddress});
    }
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
    return dueOnThisLink() ? static_cast<uint8_t>(maskedByte) : byte;
}

void noteByteAnswerReceived() {
    std::erase_if(SecretExchangesDue, onThisLink);
}

void resetSecretExchanges() {
    SecretExchangesDue.clear();
    LatestRequest = {};
}

}  // namespace morw::legacy
