// Tests on integers and their texts: whole numbers, leap years, versions, amounts and VAT rates.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

namespace morw::alg {

/// The integer at the start of a text, read as `std::stoi` reads it: white space, a sign and digits, whatever
/// follows. Nothing when there is no digit or the number does not fit.
std::optional<int32_t> leadingInteger(std::string_view text);

/// Whether `leadingInteger` reads the text and nothing follows the digits.
bool isInteger(std::string_view text);

/// A year below 100 counts from 2000.
bool isLeapYear(int32_t year);
/// A text of two characters counts from 2000. Raises the errors of `std::stoi`.
bool isLeapYearText(std::string_view text);

/// Whether the text has four pieces between points, each beginning with an integer.
bool isVersionText(std::string_view text);

/// The largest amount, in grosze, that the STX data model accepts.
inline constexpr uint32_t largestAmount = 999'999'999;

constexpr bool isWithinAmountMax(uint32_t amount) {
    return amount <= largestAmount;
}

/// VAT rates are hundredths of a per cent; these two values are no percentages.
inline constexpr int32_t exemptTaxRate = 10000;
inline constexpr int32_t reserveTaxRate = 25500;

/// "Z" (exempt) or "R" (reserve) in either case, or a number from 0 to 10000, or 25500.
/// Raises the errors of `std::stoi`, and a plain `std::exception` for any other number.
int32_t taxRateValue(std::string_view text);

/// Rates by their letters, 'A' to 'G'.
using TaxRateMap = std::map<char, int32_t>;

TaxRateMap makeTaxRateMap(std::string_view a, std::string_view b, std::string_view c, std::string_view d,
                          std::string_view e, std::string_view f, std::string_view g);

}  // namespace morw::alg
