#include "runtime/numbers.hpp"

#include <algorithm>
#include <charconv>
#include <exception>
#include <string>

#include "runtime/text.hpp"

namespace morw::alg {
namespace {

constexpr int32_t century = 2000;

/// Reads the integer at the start of `text` and leaves in `text` what follows it.
std::optional<int32_t> takeInteger(std::string_view& text) {
    text.remove_prefix(std::min(text.find_first_not_of(whiteSpace), text.size()));
    // std::from_chars knows only the minus sign.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{}) {
        return std::nullopt;
    }
    text.remove_prefix(static_cast<size_t>(end - text.data()));
    return value;
}

bool isGregorianLeapYear(int32_t year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

}  // namespace

std::optional<int32_t> leadingInteger(std::string_view text) {
    return takeInteger(text);
}

bool isInteger(std::string_view text) {
    return takeInteger(text).has_value() && text.empty();
}

bool isLeapYear(int32_t year) {
    return isGregorianLeapYear(year < 100 ? century + year : year);
}

bool isLeapYearText(std::string_view text) {
    const int32_t year = std::stoi(std::string(text));
    return isGregorianLeapYear(text.size() == 2 ? century + year : year);
}

bool isVersionText(std::string_view text) {
    constexpr size_t versionPieces = 4;
    const std::vector<std::string> pieces = split(text, '.');
    return pieces.size() == versionPieces &&
           std::ranges::all_of(pieces, [](const std::string& piece) { return leadingInteger(piece).has_value(); });
}

int32_t taxRateValue(std::string_view text) {
    if (text == "z" || text == "Z") {
        return exemptTaxRate;
    }
    if (text == "r" || text == "R") {
        return reserveTaxRate;
    }
    const int32_t rate = std::stoi(std::string(text));
    if (rate < 0 || (rate > exemptTaxRate && rate != reserveTaxRate)) {
        throw std::exception();
    }
    return rate;
}

TaxRateMap makeTaxRateMap(std::string_view a, std::string_view b, std::string_view c, std::string_view d,
                          std::string_view e, std::string_view f, std::string_view g) {
    TaxRateMap rates;
    char letter = 'A';
    for (const std::string_view text : {a, b, c, d, e, f, g}) {
        rates.emplace(letter++, taxRateValue(text));
    }
    return rates;
}

}  // namespace morw::alg
