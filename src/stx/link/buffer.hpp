// The byte vector that frames and data sections travel in, and the text and CRC functions over such a vector.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "legacy/engine/control_bytes.hpp"

namespace morw::stx {

using Byte = uint8_t;
using Buffer = std::vector<Byte>;

/// The one-character key of a group, record or unit of a data section.
using DataDesc = char;

using legacy::ETX;
using legacy::FS;
using legacy::GS;
using legacy::RS;
using legacy::STX;
using legacy::US;

/// Whether the byte is one of the three separators of a data section.
constexpr bool isSeparator(Byte byte) {
    return byte == GS || byte == RS || byte == US;
}

}  // namespace morw::stx

namespace morw::alg {

/// Functions over a `stx::Buffer`. A range excludes `last`, except in `replace`.
class Buffer {
public:
    using Position = stx::Buffer::const_iterator;

    Buffer() = delete;

    /// Each form of appending returns the position of the first byte appended.
    static Position append(stx::Buffer& buffer, const stx::Buffer& source);
    static Position append(stx::Buffer& buffer, const std::string& text);
    static Position appendDecimal(stx::Buffer& buffer, int32_t value);
    /// Appends exactly four upper-case hexadecimal digits.
    static Position appendHex(stx::Buffer& buffer, uint16_t value);

    /// Inserts before `position` and returns the position just after the inserted digits.
    static Position insertDecimal(stx::Buffer& buffer, Position position, int32_t value);
    static Position insertDecimal(stx::Buffer& buffer, Position position, uint16_t value);

    static std::string toString(Position first, Position last);
    /// Reads as `std::stoi` does, and fails with its exceptions.
    static int32_t toInt(Position first, Position last);
    /// The low 16 bits of a hexadecimal number; bytes after the digits are ignored.
    /// Throws `ex::Generic` (23) when there is no such number.
    static uint16_t readHex(Position first, Position last);
    /// A decimal number that fills the whole range. Throws `ex::Generic` (223) otherwise.
    static int32_t integer(Position first, Position last);

    static uint16_t crc16(Position first, Position last);
    static uint16_t crc16(const stx::Buffer& buffer);
    /// Whether the four digits before a frame's last byte are the CRC of what lies between its first byte and them.
    /// Throws as `readHex` does.
    static bool checkCrc(const stx::Buffer& frame);

    /// A copy of `source` with the bytes from `first` to `last`, both included, replaced by the value: a byte or a
    /// character as it is, a number as decimal text. An inverted range, or one that starts at the end, changes nothing.
    static stx::Buffer replace(const stx::Buffer& source, Position first, Position last, const stx::Buffer& value);
    static stx::Buffer replace(const stx::Buffer& source, Position first, Position last, const std::string& value);
    static stx::Buffer replace(const stx::Buffer& source, Position first, Position last, stx::Byte value);
    static stx::Buffer replace(const stx::Buffer& source, Position first, Position last, char value);
    static stx::Buffer replace(const stx::Buffer& source, Position first, Position last, int32_t value);
    static stx::Buffer replace(const stx::Buffer& source, Position first, Position last, uint16_t value);
};

}  // namespace morw::alg
