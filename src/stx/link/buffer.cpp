#include "stx/link/buffer.hpp"

#include <stdexcept>

#include "legacy/engine/number_text.hpp"
#include "morwick/result_codes.h"
#include "runtime/bytes.hpp"
#include "runtime/crc16.hpp"
#include "runtime/exceptions.hpp"
#include "runtime/numbers.hpp"

namespace morw::alg {
namespace {

constexpr int hexadecimal = 16;
constexpr std::ptrdiff_t crcDigits = 4;

[[noreturn]] void refuseInteger(const std::string& text, const char* reason) {
    throw ex::Generic("Invalid integer format = " + text, MORWICK_E_PARAMETER,
                      "static int morw::alg::Buffer::integer(std::vector<unsigned char>::const_iterator, "
                      "std::vector<unsigned char>::const_iterator)",
                      reason);
}

}  // namespace

Buffer::Position Buffer::append(stx::Buffer& buffer, const stx::Buffer& source) {
    // Through a text, so that a buffer can be appended to itself.
    return append(buffer, toString(source.begin(), source.end()));
}

Buffer::Position Buffer::append(stx::Buffer& buffer, const std::string& text) {
    return buffer.insert(buffer.end(), text.begin(), text.end());
}

Buffer::Position Buffer::appendDecimal(stx::Buffer& buffer, int32_t value) {
    return append(buffer, std::to_string(value));
}

Buffer::Position Buffer::appendHex(stx::Buffer& buffer, uint16_t value) {
    return append(buffer, legacy::hexText(value, crcDigits));
}

Buffer::Position Buffer::insertDecimal(stx::Buffer& buffer, Position position, int32_t value) {
    const std::string text = std::to_string(value);
    return buffer.insert(position, text.begin(), text.end()) + std::ssize(text);
}

Buffer::Position Buffer::insertDecimal(stx::Buffer& buffer, Position position, uint16_t value) {
    return insertDecimal(buffer, position, int32_t{value});
}

std::string Buffer::toString(Position first, Position last) {
    return {first, last};
}

int32_t Buffer::toInt(Position first, Position last) {
    return std::stoi(toString(first, last));
}

uint16_t Buffer::readHex(Position first, Position last) {
    const std::string text = toString(first, last);
    try {
        return static_cast<uint16_t>(std::stoi(text, nullptr, hexadecimal));
    } catch (const std::logic_error&) {
        throw ex::Generic(MORWICK_E_BAD_ANSWER,
                          "static uint16_t morw::alg::Buffer::readHex(std::vector<unsigned char>::const_iterator, "
                          "std::vector<unsigned char>::const_iterator)",
                          "bad input = " + text);
    }
}

int32_t Buffer::integer(Position first, Position last) {
    const std::string text = toString(first, last);
    const std::optional<int32_t> value = leadingInteger(text);
    if (!value) {
        refuseInteger(text, "catch (...)");
    }
    if (!isInteger(text)) {
        refuseInteger(text, "inside value error");
    }
    return *value;
}

uint16_t Buffer::crc16(Position first, Position last) {
    return alg::crc16(asText({first, last}));
}

uint16_t Buffer::crc16(const stx::Buffer& buffer) {
    return crc16(buffer.begin(), buffer.end());
}

bool Buffer::checkCrc(const stx::Buffer& frame) {
    constexpr std::ptrdiff_t shortestFrame = 1 + crcDigits + 1;
    if (std::ssize(frame) < shortestFrame) {
        return false;
    }
    const Position lastByte = frame.end() - 1;
    const Position digits = lastByte - crcDigits;
    return crc16(frame.begin() + 1, digits) == readHex(digits, lastByte);
}

stx::Buffer Buffer::replace(const stx::Buffer& source, Position first, Position last, const stx::Buffer& value) {
    if (first >= source.end() || last < first) {
        return source;
    }
    const Position rest = last >= source.end() ? source.end() : last + 1;
    stx::Buffer result;
    result.reserve(source.size() - static_cast<size_t>(rest - first) + value.size());
    result.insert(result.end(), source.begin(), first);
    result.insert(result.end(), value.begin(), value.end());
    result.insert(result.end(), rest, source.end());
    return result;
}

stx::Buffer Buffer::replace(const stx::Buffer& source, Position first, Position last, const std::string& value) {
    return replace(source, first, last, stx::Buffer(value.begin(), value.end()));
}

stx::Buffer Buffer::replace(const stx::Buffer& source, Position first, Position last, stx::Byte value) {
    return replace(source, first, last, stx::Buffer{value});
}

stx::Buffer Buffer::replace(const stx::Buffer& source, Position first, Position last, char value) {
    return replace(source, first, last, static_cast<stx::Byte>(value));
}

stx::Buffer Buffer::replace(const stx::Buffer& source, Position first, Position last, int32_t value) {
    return replace(source, first, last, std::to_string(value));
}

stx::Buffer Buffer::replace(const stx::Buffer& source, Position first, Position last, uint16_t value) {
    return replace(source, first, last, int32_t{value});
}

}  // namespace morw::alg
