// Lines up the fields of a data-exchange line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace morw::legacy {

/// The mode in which numbers get a decimal comma and no field is padded. In any other they get a point.
inline constexpr int32_t spreadsheetMode = 2;

/// Ends a list of widths early.
inline constexpr size_t noMoreWidths = 65535;

/// Trims the text, gives a decimal fraction the separator of `mode`, and pads the text with blanks to `width`.
void NormalizeDecimalText(std::string& text, int32_t mode, size_t width);

/// `NormalizeDecimalText` for each TAB-separated field. The fields beyond the widths are not padded.
void FormatDataLine(std::string& line, int32_t mode, std::initializer_list<size_t> widths);

}  // namespace morw::legacy
