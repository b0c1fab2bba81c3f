// Writes the request bytes of a byte command into the engine's request buffer, host texts in the device's code page.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "legacy/engine/esc_buffers.hpp"

namespace morw::api {

/// A Windows-1250 text with its Polish letters in the device's code page; the length stays.
std::string convertCStringFromCP1250ToCurrentCodePage(std::string_view text);

bool isTextLengthOutOfRange(std::string_view text, size_t minLength, size_t maxLength);

// Each writer puts one field at `*position` (the first is 1) and moves the position past it. The string forms convert
// the caller's text in place. A field that would not fit the buffer fails as too long.

/// The text, cut or filled to `width` bytes.
void appendPaddedTextToEscBuffer(std::string& text, size_t* position, size_t width, char fill);
void appendInvoiceTextToEscBuffer(std::string_view text, size_t* position, size_t width, char fill);
/// The whole text and one byte after it.
void appendTextAndByteToEscBuffer(std::string& text, size_t* position, char byte);
void appendInvoiceStringToEscBuffer(std::string_view text, size_t* position, char byte);

/// The request bytes of a command. They are its own until the command runs, which copies them into the engine's
/// request buffer. Numbers are cut to their width and go low byte first.
class EscRequest {
public:
    /// The buffer is not cleared: only the bytes written are ever read.
    EscRequest() {}

    EscRequest& u8(int64_t value) { return number(value, 1); }
    EscRequest& u16(int64_t value) { return number(value, 2); }
    EscRequest& i32(int64_t value) { return number(value, 4); }
    EscRequest& u16HighFirst(int64_t value) { return u8(value >> 8).u8(value); }
    /// A number below 100 as the values of its two digits, tens first.
    EscRequest& digitPair(int64_t value) { return u8(value / 10).u8(value % 10); }

    /// Bytes that are not converted: as they are, or cut or filled to `width`.
    EscRequest& bytes(std::string_view bytes);
    EscRequest& bytes(std::string_view bytes, size_t width, char fill = ' ');

    /// At most 255 bytes as they are, and then their XOR.
    EscRequest& checked(std::string_view bytes);

    /// A host text, cut or filled to `width`.
    EscRequest& padded(std::string_view text, size_t width, char fill = ' ');
    /// A host text and a line feed.
    EscRequest& line(std::string_view text);

    size_t size() const { return position_ - 1; }
    /// What has been written so far.
    std::string_view written() const;

private:
    EscRequest& number(int64_t value, size_t width);

    legacy::EscBuffer bytes_;
    size_t position_ = 1;
};

}  // namespace morw::api
