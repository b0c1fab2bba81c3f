// Reading the lines of a data-exchange file.
#pragma once

#include <cstddef>
#include <string>

namespace morw::legacy {

/// Without the line end.
inline constexpr size_t longestFileLine = 4096;

/// Reads up to and including the next CR LF. False, with an empty `line`, for an empty line (`LastLineWasEmpty` is
/// then set), for a line that is too long, and at the end of the file.
bool ReadFileLine(int handle, std::string& line);

enum class MarkedLine {
    Found,
    Malformed,  ///< Of another kind, or too long; it has been consumed.
    EndOfFile,
};

/// Reads the next line that is neither empty nor a comment, and leaves it in `line` without its marker.
MarkedLine readMarkedLine(int handle, char marker, std::string& line);
/// These also count the lines of the input file.
MarkedLine readDataLine(int handle, std::string& line);
MarkedLine readHeaderLine(int handle, std::string& line);

}  // namespace morw::legacy
