// Reading and safely rewriting a small text file as a whole.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace morw {

/// The lines of a file, each without its LF and one CR before it. A file that cannot be read has none.
std::vector<std::string> readLines(const std::filesystem::path& file);

/// Makes `text` the content of the file, with the platform's line ends, and tells whether that succeeded.
/// The text goes to a temporary file that then takes the old one's place, so a failure leaves the old file whole.
/// Only where the folder allows no new file is it written in place. A write-protected file is never replaced.
bool replaceText(const std::filesystem::path& file, std::string_view text);

}  // namespace morw
