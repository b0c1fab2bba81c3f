// The single status bytes, which the printer answers at once, and the extended status.

#include <span>

#include "online_driver/online_fdev.hpp"

namespace quorel {
namespace {

constexpr std::string_view enq = "\x05";
constexpr std::string_view dle = "\x10";
constexpr std::string_view sub = "\x1A";

struct ByteRange {
    uint8_t first;
    uint8_t last;

    bool contains(uint8_t byte) const { return first <= byte && byte <= last; }
};

constexpr ByteRange dleAnswers{0x70, 0x77};
constexpr ByteRange enqAnswers{0x60, 0x6F};

int32_t bit(int32_t value, int position) {
    return (value >> position) & 1;
}

// Waits for a byte of `answers`, passing over the frames that the printer was still sending. A byte outside the range
// is returned when what followed it was no frame.
std::optional<uint8_t> readStatusByte(BaseFDev& device, ByteRange answers) {
    for (bool firstByte = true;; firstByte = false) {
        const std::optional<uint8_t> byte = device.readBytes();
        if (!byte || answers.contains(*byte)) {
            return byte;
        }
        const ReplyReader& dropped = device.readReplyFrame();
        if (!firstByte && dropped.text().empty()) {
            return std::nullopt;
        }
        if (!dropped.contains("P")) {
            return byte;
        }
    }
}

}  // namespace

bool OnlineFDev::sendDLE() {
    return sendStatusQuestion(dle);
}

bool OnlineFDev::sendENQ() {
    return sendStatusQuestion(enq);
}

bool OnlineFDev::sendSUB() {
    return sendStatusQuestion(sub);
}

bool OnlineFDev::readDLEStatus(DleStatus& status) {
    const std::optional<uint8_t> byte = readStatusByte(*this, dleAnswers);
    if (!byte) {
        return false;
    }
    status = {};
    if (dleAnswers.contains(*byte)) {
        status = {.IsOnline = bit(*byte, 2), .isPaperOut = bit(*byte, 1), .isPrinterErr = bit(*byte, 0), .valid = 1};
    }
    return true;
}

bool OnlineFDev::readENQStatus(EnqStatus& status) {
    const std::optional<uint8_t> byte = readStatusByte(*this, enqAnswers);
    if (!byte || !enqAnswers.contains(*byte)) {
        return false;
    }
    status = {.bit3 = bit(*byte, 3), .lastCommandOK = bit(*byte, 2), .bit1 = bit(*byte, 1), .bit0 = bit(*byte, 0)};
    return true;
}

bool OnlineFDev::confirmLastCommand() {
    EnqStatus status{};
    sendENQ();
    return readENQStatus(status) && status.lastCommandOK == 1;
}

bool OnlineFDev::readExtendedStatus(ExtStatus& status) {
    Answer answer = readAnswer("@s");
    answer.numbers(status.numbers);

    constexpr size_t pairLength = 2;
    const std::span<int32_t> bitsOfPairs[] = {status.firstByteBits, status.secondByteBits, status.thirdByteBits,
                                              status.fourthByteBits};
    int32_t value = 1;  // A pair that does not parse repeats the one before it.
    for (const std::span<int32_t> bits : bitsOfPairs) {
        value = leadingNumber<int32_t>(reply().nextCharacters(pairLength), 16).value_or(value);
        int position = 7;
        for (int32_t& flag : bits) {
            answer.set(flag, bit(value, position--));
        }
    }
    return answer.store();
}

}  // namespace quorel
