// The legacy layer's own debug output: lines on the console and in "debug.txt" in the current folder.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace morw::legacy {

/// Appends the text and the platform's line end; 0 on success, else -1.
int32_t AppendLineToFile(const std::string& path, std::string_view text);

using DebugArgument = std::variant<char, int32_t, std::string_view>;

/// Prints a line and appends it to the file. The format takes "%c", "%s" and "%d", which may be followed by a minimum
/// number of digits; "%F" adds its argument to the file's name. Of the plain text before and after each conversion
/// only 18 characters are shown.
/// A format with conversions then waits for a character on standard input, so that the line can be read.
void DebugPrintf(std::string_view format, std::initializer_list<DebugArgument> arguments = {});

}  // namespace morw::legacy
