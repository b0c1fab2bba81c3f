// From the host's texts, Windows-1250 or UTF-8, to the printer's character set, Mazovia.
#pragma once

#include <string>
#include <string_view>

namespace quorel {

/// The encoding in which the host passes its texts.
enum class TextMode { Cp1250 = 1, Utf8 = 2 };

/// Whether the whole text is UTF-8. Overlong forms are refused; surrogates and values above U+10FFFF are not.
bool checkUtf8(std::string_view text);

/// Appends `text` as the printer wants it: Windows-1250 with the 18 Polish letters at their Mazovia places.
/// A character that Windows-1250 lacks becomes '?'. A text that is not UTF-8 is taken as Windows-1250 in either mode.
void appendForPrinter(std::string& out, std::string_view text, TextMode mode);

}  // namespace quorel
