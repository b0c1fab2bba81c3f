#include "api/commands/esc_request.hpp"

#include <span>

#include "api/facade/connection_state.hpp"
#include "api/facade/failure.hpp"
#include "legacy/engine/esc_answers.hpp"
#include "legacy/engine/esc_buffers.hpp"
#include "runtime/bytes.hpp"
#include "runtime/host_buffer.hpp"

namespace morw::api {
namespace {

using legacy::EscBuffer;
using legacy::LegacyRequestBuffer;

void convertForDevice(std::string& text) {
    if (connection.deviceCodePage != legacy::codePage::cp1250) {
        legacy::ConvertPolishText(text, legacy::codePage::cp1250, connection.deviceCodePage);
    }
}

void appendField(EscBuffer& buffer, std::string_view bytes, size_t* position, size_t width, char fill) {
    require(*position + width <= buffer.size(), MORWICK_E_TEXT_TOO_LONG);
    HostBuffer(buffer.data() + *position, width).writeField(bytes, fill);
    *position += width;
}

void appendConverted(EscBuffer& buffer, std::string& text, size_t* position, size_t width, char fill) {
    convertForDevice(text);
    appendField(buffer, text, position, width, fill);
}

/// The host's text stays as it is.
void appendConvertedCopy(EscBuffer& buffer, std::string_view text, size_t* position, size_t width, char fill) {
    std::string copy(text.substr(0, width));
    appendConverted(buffer, copy, position, width, fill);
}

}  // namespace

std::string convertCStringFromCP1250ToCurrentCodePage(std::string_view text) {
    std::string converted(text);
    convertForDevice(converted);
    return converted;
}

bool isTextLengthOutOfRange(std::string_view text, size_t minLength, size_t maxLength) {
    return text.size() < minLength || text.size() > maxLength;
}

void appendPaddedTextToEscBuffer(std::string& text, size_t* position, size_t width, char fill) {
    appendConverted(LegacyRequestBuffer, text, position, width, fill);
}

void appendInvoiceTextToEscBuffer(std::string_view text, size_t* position, size_t width, char fill) {
    appendConvertedCopy(LegacyRequestBuffer, text, position, width, fill);
}

void appendTextAndByteToEscBuffer(std::string& text, size_t* position, char byte) {
    appendPaddedTextToEscBuffer(text, position, text.size() + 1, byte);
}

void appendInvoiceStringToEscBuffer(std::string_view text, size_t* position, char byte) {
    appendInvoiceTextToEscBuffer(text, position, text.size() + 1, byte);
}

EscRequest& EscRequest::bytes(std::string_view bytes) {
    return this->bytes(bytes, bytes.size());
}

EscRequest& EscRequest::bytes(std::string_view bytes, size_t width, char fill) {
    appendField(bytes_, bytes, &position_, width, fill);
    return *this;
}

EscRequest& EscRequest::checked(std::string_view bytes) {
    return this->bytes(bytes).u8(legacy::XorChecksum(asBytes(bytes), 0, 0, static_cast<uint8_t>(bytes.size())));
}

EscRequest& EscRequest::padded(std::string_view text, size_t width, char fill) {
    appendConvertedCopy(bytes_, text, &position_, width, fill);
    return *this;
}

EscRequest& EscRequest::line(std::string_view text) {
    appendConvertedCopy(bytes_, text, &position_, text.size() + 1, '\n');
    return *this;
}

std::string_view EscRequest::written() const {
    return asText(std::span(bytes_).subspan(1, size()));
}

EscRequest& EscRequest::number(int64_t value, size_t width) {
    for (size_t index = 0; index < width; ++index) {
        appendField(bytes_, {}, &position_, 1, static_cast<char>(value >> (8 * index)));
    }
    return *this;
}

}  // namespace morw::api
