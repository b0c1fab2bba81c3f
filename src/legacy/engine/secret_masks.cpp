#include "legacy/engine/secret_masks.hpp"

#include <algorithm>
#include <optional>

#include "legacy/engine/frame_codec.hpp"
#include "legacy/engine/text_splitter.hpp"

namespace morw::legacy {
namespace {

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
// number and a code, and is answered with whether the device is to be fiscalised and the device's login. Of the
// answers, a login's shows least, so a request that may be read as either is taken for a login.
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
            std::fill_n(shown.begin() + (text.data() - data.data()), text.size(), maskedByte);
        }
    }
    return shown;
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
        std::fill(shown.begin() + static_cast<std::ptrdiff_t>(last), shown.end() - 1, maskedByte);
    }
    return shown;
}

}  // namespace

std::string shownRequest(std::string_view bytes) {
    const std::optional<size_t> first = dataStart(bytes);
    if (!first) {
        // Bytes that only begin like a secret request are masked as a whole.
        const size_t headerEnd = bytes.find(FS);
        const bool secret = headerEnd != std::string_view::npos && secretRequestIn(bytes.substr(headerEnd + 1));
        return secret ? maskedWhole(bytes) : std::string(bytes);
    }
    const std::string_view data = bytes.substr(*first, bytes.size() - frameTrailerLength - *first);
    // Data that are one login or pairing, as the driver builds them, show group by group.
    if (const SecretExchange* exchange = secretExchangeOf(TextSplitter(data, GS).nextOrEmpty())) {
        return maskedFrame(bytes, exchange->request, Side::Request);
    }
    const std::optional<SecretRequest> secret = secretRequestIn(data);
    return secret ? maskedFrom(bytes, *first + secret->first) : std::string(bytes);
}

std::optional<SecretRequest> secretRequestIn(std::string_view data, bool moreMayCome) {
    std::optional<SecretRequest> found;
    for (size_t bound = 0; bound != std::string_view::npos; bound = data.find(FS, bound)) {
        while (bound < data.size() && boundsCommand(data[bound])) {
            ++bound;
        }
        const std::string_view command = data.substr(bound);
        const SecretExchange* exchange = secretExchangeBegunBy(command);
        if (exchange == nullptr && !(moreMayCome && mayBeginSecretRequest(command))) {
            continue;
        }
        if (!found) {
            found = SecretRequest{bound, {}};
        }
        if (exchange != nullptr && (found->mnemonic.empty() || exchange < secretExchangeOf(found->mnemonic))) {
            found->mnemonic = exchange->mnemonic;
        }
    }
    return found;
}

bool boundsCommand(char byte) {
    return byte == FS || byte == GS;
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
    return maskedGroups(data, exchange->answer, Side::Answer).value_or(std::string(data.size(), maskedByte));
}

std::string_view secretMnemonicBegunBy(std::string_view data) {
    const SecretExchange* exchange = secretExchangeBegunBy(data);
    return exchange != nullptr ? exchange->mnemonic : std::string_view();
}

bool mayBeginSecretRequest(std::string_view data) {
    return secretExchangeBegunBy(data) != nullptr ||
           std::ranges::any_of(secretExchanges,
                               [&](const SecretExchange& secret) { return secret.mnemonic.starts_with(data); });
}

bool beginsWithErrorNumber(std::string_view data) {
    return errorNumberOf(data).has_value();
}

bool isWholeFrame(std::string_view bytes) {
    return dataStart(bytes).has_value() && hasSoundCrc(bytes);
}

std::string maskedFrom(std::string_view bytes, size_t first) {
    std::string shown(bytes);
    const size_t last = bytes.size() - (bytes.size() > first && bytes.back() == ETX ? 1 : 0);
    if (first < last) {
        std::fill(shown.begin() + static_cast<std::ptrdiff_t>(first), shown.begin() + static_cast<std::ptrdiff_t>(last),
                  maskedByte);
    }
    return shown;
}

std::string maskedWhole(std::string_view bytes) {
    const size_t headerEnd = bytes.find(FS, 1);
    return maskedFrom(bytes, headerEnd == std::string_view::npos ? std::min<size_t>(1, bytes.size()) : headerEnd + 1);
}

}  // namespace morw::legacy
