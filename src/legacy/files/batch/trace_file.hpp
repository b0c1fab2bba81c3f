// The file that the byte trace of the engine and the marks of a batch run are written to.
#pragma once

#include <string>
#include <string_view>

#include "legacy/engine/byte_trace.hpp"
#include "platform/file_handle.hpp"

namespace morw::legacy {

inline std::string TraceFilePath;

/// The last line written, with its prefix; empty when it could not be written.
inline std::string TraceLineText;

/// Opens the file for each line, so that nothing is lost when the host ends abruptly.
class TraceFileWriter {
public:
    /// Appends the text after `LineStampPrefix`; an empty text makes an empty line, and one follows a text with "STOP".
    /// Returns the handle that is left: -1 unless the file could not be closed.
    int writeLine(const std::string& path, std::string_view text);

private:
    int handle_ = platform::file::noHandle;
};

/// Holds the latest time mark, or the prefix that was made from it.
inline std::string LegacyScratchText;

inline const char* ScratchTextPointer() {
    return LegacyScratchText.c_str();
}
inline std::string ScratchTextCopy() {
    return LegacyScratchText;
}

/// Puts the present time of day into `LegacyScratchText`.
void RefreshScratchText();
std::string RefreshedScratchCopy();

/// The present date and time: "[2026-03-01 08:05:09]: ". `LegacyScratchText` is left with the time.
std::string MakeLogLinePrefix();
/// The same text, which is itself left in `LegacyScratchText`.
std::string LineStampPrefix();

void resetTraceFile();

}  // namespace morw::legacy
