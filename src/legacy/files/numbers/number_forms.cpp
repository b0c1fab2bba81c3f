#include "legacy/files/numbers/number_forms.hpp"

#include <algorithm>
#include <charconv>

#include "legacy/files/text_trimming.hpp"
#include "runtime/bytes.hpp"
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

/// Nothing unless the text is digits between blanks; zero has no significant digit.
std::optional<std::string> significantDigits(std::string_view text) {
    std::string digits(text);
    TrimBlanks(digits);
    if (digits.empty() || !std::ranges::all_of(digits, isDigit)) {
        return std::nullopt;
    }
    TrimLeft(digits, '0');
    return digits;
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

bool SameNumberText(std::string_view a, std::string_view b) {
    const std::optional<std::string> digits = significantDigits(a);
    return a == b || (digits && digits == significantDigits(b));
}

}  // namespace morw::legacy
