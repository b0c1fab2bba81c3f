#include "online_driver/protocol/reply_reader.hpp"

#include <algorithm>
#include <charconv>
#include <utility>

#include "online_driver/protocol/framing.hpp"

namespace quorel {
namespace {

constexpr size_t checksumDigits = 2;
constexpr std::string_view fieldTerminators = "\r/;";

}  // namespace

template <typename Number>
std::optional<Number> leadingNumber(std::string_view text, int base) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number number = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), number, base).ec != std::errc()) {
        return std::nullopt;
    }
    return number;
}

template std::optional<int32_t> leadingNumber(std::string_view, int);
template std::optional<int64_t> leadingNumber(std::string_view, int);

void ReplyReader::assign(std::string text) {
    text_ = std::move(text);
    pos_ = 0;
    fieldsEnd_ = text_.size() - (isComplete() ? frameEnd.size() : 0);
    const size_t lastTerminator = text_.find_last_of(fieldTerminators);
    if (lastTerminator != std::string::npos && isChecksumAt(lastTerminator + 1)) {
        fieldsEnd_ = lastTerminator + 1;
    }
}

bool ReplyReader::isComplete() const {
    return text_.ends_with(frameEnd);
}

bool ReplyReader::skipPast(std::string_view marker) {
    const size_t found = text_.find(marker, pos_);
    if (found == std::string::npos) {
        return false;
    }
    pos_ = found + marker.size();
    return true;
}

void ReplyReader::skipLoneChecksum() {
    if (isChecksumAt(pos_)) {
        pos_ += checksumDigits;
    }
}

std::string_view ReplyReader::textUpTo(std::string_view marker) {
    const size_t start = pos_;
    if (start >= fieldsEnd_ || !skipPast(marker)) {
        return {};
    }
    return text().substr(start, pos_ - marker.size() - start);
}

std::string_view ReplyReader::nextField() {
    return nextUpToAny(fieldTerminators);
}

std::string_view ReplyReader::nextLine() {
    return nextUpToAny({&carriageReturn, 1});
}

std::string_view ReplyReader::nextCharacters(size_t count) {
    const std::string_view characters = remainingFields().substr(0, count);
    pos_ += characters.size();
    return characters;
}

std::optional<int32_t> ReplyReader::nextInt() {
    const std::string_view field = nextField();
    return field.empty() ? missingNumber : leadingNumber<int32_t>(field);
}

std::optional<int64_t> ReplyReader::nextAmount() {
    std::string field(nextField());
    if (field.empty()) {
        return missingNumber;
    }
    std::erase(field, '.');
    return leadingNumber<int64_t>(field);
}

std::string_view ReplyReader::remainingFields() const {
    return text().substr(0, fieldsEnd_).substr(std::min(pos_, fieldsEnd_));
}

std::string_view ReplyReader::nextUpToAny(std::string_view terminators) {
    const std::string_view remaining = remainingFields();
    const std::string_view field = remaining.substr(0, remaining.find_first_of(terminators));
    pos_ += std::min(field.size() + 1, remaining.size());
    return field;
}

// Answers may or may not carry a checksum, so only the correct digits right before the end can be told from a field.
bool ReplyReader::isChecksumAt(size_t position) const {
    const size_t start = text_.find(frameStart);
    if (!isComplete() || position + checksumDigits + frameEnd.size() != text_.size() || start == std::string::npos ||
        start + frameStart.size() > position) {
        return false;
    }
    const char* const digits = text_.data() + position;
    uint8_t stated = 0;
    return std::from_chars(digits, digits + checksumDigits, stated, 16).ptr == digits + checksumDigits &&
           stated == frameChecksum(text().substr(0, position).substr(start + frameStart.size()));
}

}  // namespace quorel
