#include "legacy/files/numbers/number_forms.hpp"

#include <charconv>

#include "runtime/bytes.hpp"
#include "runtime/host_buffer.hpp"
#include "runtime/text.hpp"

namespace morw::legacy {
namespace {

std::optional<uint64_t> readDigits(std::string_view digits, int base) {
    const char* const last = digits.data() + digits.size();
    uint64_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), last, number, base);
    if (error != std::errc{} || end != last || number >> (8 * numberFormBytes) != 0) {
        return std::nullopt;
    }
    return number;
}

std::string_view withoutHexadecimalMarker(std::string_view text) {
    if (text.starts_with('$') || text.starts_with('H') || text.starts_with('X')) {
        text.remove_prefix(1);
    } else if (text.ends_with('H')) {
        text.remove_suffix(1);
    } else if (text.starts_with("0X")) {
        text.remove_prefix(2);
    }
    return text;
}

}  // namespace

std::optional<uint64_t> readDecimalForm(std::string_view text) {
    return readDigits(alg::trim(text), 10);
}

std::optional<uint64_t> readHexadecimalForm(std::string_view text) {
    const std::string trimmed = alg::toUpper(alg::trim(text));
    const std::string_view digits = withoutHexadecimalMarker(trimmed);
    if (digits.size() > 2 * numberFormBytes || digits.size() == text.size()) {
        return std::nullopt;
    }
    return readDigits(digits, 16);
}

std::optional<uint64_t> readQuotedForm(std::string_view text) {
    std::string characters(text);
    if (!StripSingleQuotes(characters) || characters.size() > numberFormBytes) {
        return std::nullopt;
    }
    return fromLittleEndian(asBytes(characters));
}

std::optional<uint64_t> readAnyForm(std::string_view text) {
    for (const auto read : {readDecimalForm, readHexadecimalForm, readQuotedForm}) {
        if (const std::optional<uint64_t> number = read(text.substr(0, text.find('\0')))) {
            return number;
        }
    }
    return std::nullopt;
}

std::optional<bool> readSwitch(std::string_view text) {
    const std::optional<uint64_t> number = readAnyForm(text);
    const std::string letter = alg::toUpper(text);
    if (number == 1U || letter == "Y" || letter == "T") {
        return true;
    }
    if (number == 0U || letter == "N") {
        return false;
    }
    return std::nullopt;
}

void TrimLeft(std::string& text, char character) {
    text.erase(0, text.find_first_not_of(character));
}

void TrimRight(std::string& text, char character) {
    const size_t last = text.find_last_not_of(character);
    text.resize(last == std::string::npos ? 0 : last + 1);
}

void TrimLeftBlanks(std::string& text) {
    TrimLeft(text, ' ');
}

void TrimRightBlanks(std::string& text) {
    TrimRight(text, ' ');
}

void TrimBlanks(std::string& text) {
    text = alg::trim(text);
}

void TrimBlanksInPlace(char* text) {
    HostBuffer(text).writeText(alg::trim(readHostText(text)));
}

bool StripSingleQuotes(std::string& text) {
    const std::string trimmed = alg::trim(text);
    if (trimmed.size() <= 2 || !trimmed.starts_with('\'') || !trimmed.ends_with('\'')) {
        return false;
    }
    text = trimmed.substr(1, trimmed.size() - 2);
    return true;
}

bool StripSingleQuotesInPlace(char* text) {
    std::string stripped(readHostText(text));
    return StripSingleQuotes(stripped) && HostBuffer(text).writeText(stripped);
}

}  // namespace morw::legacy
