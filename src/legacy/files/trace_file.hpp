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

/// The present date and time: "[2026-03-01 08:05:09]: ".
std::string LineStampPrefix();

}  // namespace morw::legacy
