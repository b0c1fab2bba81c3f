#include "online_driver/protocol/command_frame.hpp"

#include <algorithm>
#include <utility>

#include "online_driver/hex.hpp"
#include "online_driver/protocol/framing.hpp"
#include "quorel/records.h"

namespace quorel {

CommandFrame& CommandFrame::beginFrame(TextMode textMode) {
    bytes_ = frameStart;
    textMode_ = textMode;
    hasParameters_ = false;
    return *this;
}

CommandFrame& CommandFrame::endFrame() {
    return appendString(frameEnd);
}

CommandFrame& CommandFrame::appendUnsigned(uint64_t value) {
    return appendString(std::to_string(value));
}

CommandFrame& CommandFrame::appendInt64(int64_t value) {
    return appendString(std::to_string(value));
}

CommandFrame& CommandFrame::appendAmount(int64_t hundredths) {
    return appendFixedPoint(hundredths, 100);
}

CommandFrame& CommandFrame::appendQuantity(int64_t quantity) {
    return appendFixedPoint(quantity, QREL_QUANTITY_UNIT);
}

CommandFrame& CommandFrame::appendText(HostText text) {
    const size_t start = bytes_.size();
    if (text.converted) {
        appendForPrinter(bytes_, text.bytes, textMode_);
    } else {
        bytes_ += text.bytes;
    }
    const auto appended = std::span(bytes_).subspan(start);
    if (text.keep != HostText::Keep::Everything) {
        std::ranges::replace(appended, escape, ' ');
    }
    if (text.keep == HostText::Keep::Nothing) {
        std::ranges::replace(appended, carriageReturn, ' ');
    }
    return *this;
}

CommandFrame& CommandFrame::appendString(std::string_view literal) {
    bytes_ += literal;
    return *this;
}

CommandFrame& CommandFrame::appendCR() {
    bytes_ += carriageReturn;
    return *this;
}

CommandFrame& CommandFrame::appendSlash() {
    bytes_ += '/';
    return *this;
}

CommandFrame& CommandFrame::appendChecksum() {
    if (bytes_.size() >= frameStart.size()) {
        appendHex(bytes_, frameChecksum(bytes().substr(frameStart.size())), HexCase::Lower);
    }
    return *this;
}

CommandFrame& CommandFrame::separateParameter() {
    if (std::exchange(hasParameters_, true)) {
        bytes_ += ';';
    }
    return *this;
}

void CommandFrame::appendOptionalText(HostText text) {
    if (!text.bytes.empty()) {
        appendText(text).appendCR();
    }
}

CommandFrame& CommandFrame::appendFixedPoint(int64_t value, uint64_t unit) {
    auto magnitude = static_cast<uint64_t>(value);
    if (value < 0) {
        bytes_ += '-';
        magnitude = 0 - magnitude;
    }
    appendUnsigned(magnitude / unit);
    if (const uint64_t fraction = magnitude % unit; fraction != 0) {
        // Adding one unit keeps the fraction's leading zeros; the point then takes the place of that 1.
        std::string decimals = std::to_string(unit + fraction);
        decimals.front() = '.';
        bytes_ += decimals;
    }
    return *this;
}

}  // namespace quorel
