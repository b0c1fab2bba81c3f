// What the data-exchange functions remember of their reading and writing, for the report of a batch run.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/file_handle.hpp"

namespace morw::legacy {

using platform::file::noHandle;

/// The files of a batch run that have bookkeeping of their own.
inline int InputFileHandle = noHandle;
inline int OutputFileHandle = noHandle;
inline int CommentFileHandle = noHandle;  ///< Its lines are not counted or remembered.

/// Whether `handle` is that one of the run's files. A failed open is none of them, though the numbers are equal.
constexpr bool isRunFile(int handle, int runFile) {
    return handle != noHandle && handle == runFile;
}

inline uint8_t LastReadHandle = 0;  ///< The low byte of the handle read last.
inline bool LastLineWasEmpty = false;

inline uint32_t InputLineNumber = 0;
inline std::string LastInputLine;  ///< With its marker.
inline uint8_t LastInputFieldNumber = 0;

/// The same for any other file; the count starts again when the file changes.
inline uint32_t OtherLineNumber = 0;
inline std::string LastOtherLine;
inline uint8_t LastOtherFieldNumber = 0;

inline uint8_t InputHeaderLineCount = 0;
inline uint32_t InputDataLineCount = 0;  ///< Only those after the three header lines.
inline uint32_t OutputLineCount = 0;
inline uint32_t OutputDataLineCount = 0;

/// Every how many data lines the server is told; 0 is never.
inline uint32_t LinesNotifyPeriod = 0;
inline uint32_t OutLinesNotifyPeriod = 0;

/// The texts of the three header lines.
inline std::array<std::string, 3> HeaderTextSlots;
inline bool OutputHeaderEnabled = false;
inline bool OutputHeaderPending = false;  ///< The header is due before the next data line.
inline bool OutputHeaderWritten = false;

/// Back to the state at load. It closes no file.
void resetDataFileState();

}  // namespace morw::legacy
