#include "devices/stx_device.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace sim {
namespace {

constexpr char stx = 0x02;
constexpr char etx = 0x03;
constexpr char fs = 0x1C;
constexpr char escape = '\\';
constexpr std::string_view separators = "\x1D\x1E\x1F";
constexpr std::string_view standIns = "|;~";
// Four hexadecimal digits and the ETX.
constexpr size_t crcAndEtx = 5;
constexpr size_t npos = std::string_view::npos;

/// CRC-16/ARC bit by bit, so that it shares no table with the driver.
unsigned crcOf(std::string_view content) {
    unsigned crc = 0;
    for (const char byte : content) {
        crc ^= static_cast<uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) {
            // Division binds before ^, so an odd value is halved first: 1 becomes 0 ^ 0xA001.
            crc = crc % 2 == 0 ? crc / 2 : crc / 2 ^ 0xA001;
        }
    }
    return crc;
}

/// The first part of a readable text that begins with `tag`, without it.
std::string taggedPart(std::string_view text, char standIn, char tag) {
    for (size_t start = 0, end = 0; start < text.size(); start = ++end) {
        while (end < text.size() && text[end] != standIn) {
            end += text[end] == escape ? 2 : 1;
        }
        if (end > start && text[start] == tag) {
            return std::string(text.substr(start + 1, end - start - 1));
        }
    }
    return {};
}

StxRequest parseRequest(std::string_view content) {
    const size_t headerEnd = content.find(fs);
    // The id ends at the first GS or at the FS, whichever comes first. The caller has made sure
    // that there is an FS.
    const std::string id(content.substr(0, std::min(headerEnd, content.find(separators[0]))));
    const std::string text = readable(content.substr(headerEnd + 1));
    const size_t mnemonicEnd = text.find(standIns[0]);
    // "YSR|R4" gives the mnemonic YSR and the data R4; without a '|' the whole text is the
    // mnemonic. A missing id counts as 1.
    return {id.empty() ? 1 : static_cast<uint32_t>(std::strtoull(id.c_str(), nullptr, 10)), text.substr(0, mnemonicEnd),
            mnemonicEnd == npos ? "" : text.substr(mnemonicEnd + 1)};
}

/// An answer and a refusal differ only in the error number with which their data begins.
std::string answerFrame(const StxRequest& request, const Reply& reply) {
    // For id 7, the answer "SA4" becomes the header "7|SA" with the data "0|SA4"; refuse(37) gives
    // the data "37|refused".
    return frame(std::to_string(request.id) + "|SA",
                 std::to_string(reply.number) + (reply.text.empty() ? "" : "|" + reply.text));
}

std::string withWrongCrc(std::string bytes) {
    char& digit = bytes[bytes.size() - crcAndEtx];
    // Whatever the first CRC digit was, it changes, and the frame keeps its length.
    digit = digit == '0' ? '1' : '0';
    return bytes;
}

}  // namespace

std::string section(std::string_view readableText) {
    std::string bytes;
    for (size_t i = 0; i < readableText.size(); ++i) {
        // A backslash at the very end has nothing to escape and stands for itself.
        if (readableText[i] == escape && i + 1 < readableText.size()) {
            bytes += readableText[++i];
        } else {
            const size_t level = standIns.find(readableText[i]);
            bytes += level == npos ? readableText[i] : separators[level];
        }
    }
    return bytes;
}

std::string readable(std::string_view bytes) {
    std::string text;
    for (const char byte : bytes) {
        if (byte == escape || standIns.find(byte) != npos) {
            text += escape;
        }
        const size_t level = separators.find(byte);
        text += level == npos ? byte : standIns[level];
    }
    return text;
}

std::string frameAround(std::string_view content) {
    // Room for the eight digits that an unsigned can take and the terminator; a 16-bit CRC fills
    // four.
    char crc[9];
    std::snprintf(crc, sizeof crc, "%04X", crcOf(content));
    return stx + std::string(content) + crc + etx;
}

std::string frame(std::string_view header, std::string_view data) {
    return frameAround(section(header) + fs + section(data));
}

std::string StxRequest::group(char tag) const {
    return taggedPart(data, standIns[0], tag);
}

std::string StxRequest::record(char groupTag, char recordTag) const {
    return taggedPart(group(groupTag), standIns[1], recordTag);
}

void StxDevice::answer(const std::string& mnemonic, Responder<StxRequest, Reply> reply) {
    answers_.insert_or_assign(mnemonic, std::move(reply));
}

std::string StxDevice::standingAnswer(const StxRequest& request) const {
    return answerFrame(request, standingReply(request));
}

std::vector<std::string> StxDevice::takeRequests() {
    std::vector<std::string> texts;
    // Empties the record that takeMnemonics also drains, so a request is reported by only one of
    // the two.
    std::ranges::transform(std::exchange(requests_, {}), std::back_inserter(texts), &StxRequest::text);
    return texts;
}

std::vector<std::string> StxDevice::takeMnemonics() {
    std::vector<std::string> mnemonics;
    std::ranges::transform(std::exchange(requests_, {}), std::back_inserter(mnemonics), &StxRequest::mnemonic);
    return mnemonics;
}

void StxDevice::receive(std::string_view bytes, Wire& wire) {
    for (const char byte : bytes) {
        // An STX drops an unfinished frame and begins a new one. While esc is busy and no frame is
        // open, the same byte value goes to esc instead.
        if (byte == stx && !esc.busy()) {
            frame_ = byte;
        } else if (frame_.empty()) {
            esc.receive({&byte, 1}, wire);
        } else if (frame_ += byte; byte == etx) {
            serveFrame(wire);
        }
    }
}

void StxDevice::connected() {
    // Half a frame from the last connection must not be joined to the first bytes of this one.
    frame_.clear();
    esc.connected();
}

void StxDevice::serveFrame(Wire& wire) {
    const std::string bytes = std::exchange(frame_, {});
    // A frame of 10 bytes has 10 - 1 - 5 = 4 bytes of content. The size check keeps a shorter one
    // from wrapping the unsigned subtraction.
    const std::string content = bytes.size() > crcAndEtx ? bytes.substr(1, bytes.size() - 1 - crcAndEtx) : "";
    if (bytes != frameAround(content) || content.find(fs) == npos) {
        return wire.send(frame("|SB", ""));
    }
    const StxRequest request = parseRequest(content);
    requests_.push_back(request);

    // Taken only after the frame has passed its check, so a damaged frame uses up no one-shot and
    // does not count towards nth.
    const std::optional<OneShot> oneShot = takeOneShot(request.mnemonic);
    const Reply reply = oneShot ? (*oneShot)(request) : standingReply(request);
    switch (reply.kind) {
        case Reply::Kind::Answer:
        case Reply::Kind::Refusal:
            return wire.send(answerFrame(request, reply));
        case Reply::Kind::Corrupt:
            // A one-shot damages what the standing reply holds. When the standing reply is itself
            // the damage, there is no other answer to spoil, so an empty one with error number 0
            // is used.
            return wire.send(withWrongCrc(answerFrame(request, oneShot ? standingReply(request) : Reply())));
        case Reply::Kind::Raw:
            return wire.send(reply.text);
        case Reply::Kind::HangUp:
            return wire.hangUp();
        case Reply::Kind::Silence:
            return;
    }
}

Reply StxDevice::standingReply(const StxRequest& request) const {
    const auto taught = answers_.find(request.mnemonic);
    return taught != answers_.end() ? taught->second(request) : Reply();
}

}  // namespace sim
