// The two ends of a file-driven batch run: reading the header of its input, and finishing it with a report.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/file_handle.hpp"

namespace morw::legacy {

/// What the run's environment sets before the run, beside the text slots and the data-exchange files.
struct BatchRun {
    std::string CommentFileName;  ///< Messages by result code; "KOMENT.TXT" when it is empty.
    std::string ReportFileName;
    int ReportFileHandle = platform::file::noHandle;
    std::string PrimaryPortConfigFileName;
    std::string FallbackPortConfigFileName;
    std::string ModemConfigFileName;
    std::string StatusFileName;
    std::string DeviceTypeCacheFileName;
    /// More files of the run, which `FinishBatchRun` closes.
    std::array<int, 4> furtherFileHandles{platform::file::noHandle, platform::file::noHandle, platform::file::noHandle,
                                          platform::file::noHandle};

    std::string AssociationName;        ///< From the first header line of the input.
    uint32_t ExpectedDeviceNumber = 0;  ///< What the second header line must carry; 0 is no check.

    std::array<uint32_t, 2> reportCounters{};  ///< The report shows them as they are.
    bool resultNamesFile = false;              ///< The result line ends with the file that its code is about.

    /// Where copies of the run's files are collected. It must end with a separator.
    std::string TraceFolder;
    /// The first and the last line of each copy.
    std::string RunStartLine;
    std::string RunStopLine;
};

inline BatchRun batchRun;

/// Reads the three header lines of the input file, takes the link settings from the port configuration file and opens
/// the link. The outcome is left in `LegacyErrorByte`.
void ReadBatchInputHeader();

/// Closes the run's files and the link, and reports the code in `LegacyErrorByte`: in `LegacyErrorMessage`, in the
/// report file and in the trace. A report that cannot be written turns success into a failure.
void FinishBatchRun();

/// Writes the three header lines and the eight data lines of the report to its open file.
bool WriteRunReportRecord();

/// Back to the state at load. It closes no file.
inline void resetBatchRun() {
    batchRun = {};
}

}  // namespace morw::legacy
