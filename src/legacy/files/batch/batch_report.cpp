// The end of a batch run.
#include <algorithm>
#include <span>
#include <vector>

#include "legacy/engine/byte_trace.hpp"
#include "legacy/engine/error_cells.hpp"
#include "legacy/engine/error_table.hpp"
#include "legacy/engine/identification.hpp"
#include "legacy/engine/link_control.hpp"
#include "legacy/engine/server_hooks.hpp"
#include "legacy/engine/text_slots.hpp"
#include "legacy/files/batch/batch_run.hpp"
#include "legacy/files/batch/port_line.hpp"
#include "legacy/files/batch/run_message.hpp"
#include "legacy/files/batch/trace_file.hpp"
#include "legacy/files/exchange/data_file_state.hpp"
#include "legacy/files/exchange/file_access.hpp"
#include "legacy/files/exchange/line_fields.hpp"
#include "legacy/files/exchange/line_reader.hpp"
#include "legacy/files/polish_letters.hpp"
#include "runtime/file.hpp"
#include "runtime/host_buffer.hpp"
#include "runtime/text.hpp"

namespace morw::legacy {
namespace {

constexpr uint8_t commandSlot = 0;
constexpr uint8_t inputNameSlot = 1;
constexpr uint8_t outputNameSlot = 2;
// An index into `HeaderTextSlots`, unlike the three above, which are for `GetTextSlot`.
constexpr size_t resultHeaderSlot = 1;
constexpr const char* defaultReportName = "RAPORT.TXT";

/// Faults in the content of the port configuration, the modem configuration and the cache of device types.
constexpr uint8_t auxiliaryFileFaults[] = {13, 14, 15, 16, 28, 60};

// Compares with the code as it is now, so the answer can change once a later step stores an error.
bool codeIsOneOf(std::span<const uint8_t> codes) {
    return std::ranges::count(codes, LegacyErrorByte) > 0;
}

/// The name of the file that the result code's text in `LegacyErrorTable` speaks of, if any.
std::string fileOfCode() {
    // Built anew at each call, because the names can change during a run: `PortConfigFileName` may
    // by now be the fallback file.
    const struct {
        std::vector<uint8_t> codes;
        std::string name;
    } files[] = {
        {{2, 5, 6, 10, 11, 12}, GetTextSlot(inputNameSlot)},
        {{4, 8, 17}, GetTextSlot(outputNameSlot)},
        {{7, 13, 14, 15, 16}, PortConfigFileName},
        {{9, 18}, batchRun.ReportFileName},
        {{27, 28}, batchRun.ModemConfigFileName},
        {{59, 60, 61}, batchRun.DeviceTypeCacheFileName},
        {{242}, batchRun.StatusFileName},
    };
    // No code stands in two rows, so the order of the rows does not matter.
    for (const auto& [codes, name] : files) {
        if (codeIsOneOf(codes)) {
            return name;
        }
    }
    return {};
}

std::string resultLine() {
    const std::string file = fileOfCode();
    std::string message = LegacyErrorMessage;
    // Works on a copy, so `LegacyErrorMessage` keeps its Polish letters.
    ConvertPolishText(message, codePage::cp1250, codePage::plain);

    std::string line = std::to_string(LegacyErrorByte);
    // A known file is enough for the marker, even when `resultNamesFile` keeps its name out of the
    // line. With neither message nor file, the line is the bare code.
    if (!message.empty() || !file.empty()) {
        line += {fieldSeparator, commentMarker};
    }
    if (!message.empty()) {
        line += ' ' + message;
    }
    if (batchRun.resultNamesFile && !file.empty()) {
        line += " (" + file + ')';
    }
    return line;
}

/// Line number, field number and text of the line at which the run stood.
std::string placeLine() {
    const auto place = [](uint32_t line, uint8_t field, const std::string& text) {
        return std::to_string(line) + fieldSeparator + std::to_string(field) + fieldSeparator + text;
    };
    // Code 14 gives the place in the auxiliary file, and code 5 the place in the input file.
    return codeIsOneOf(auxiliaryFileFaults) ? place(OtherLineNumber, LastOtherFieldNumber, LastOtherLine)
                                            : place(InputLineNumber, LastInputFieldNumber, LastInputLine);
}

std::string detailLine() {
    if (LegacyErrorByte == code::frameRefused || LegacyErrorByte == code::receiptCancelled) {
        return LegacyErrorDetailText;
    }
    // Other codes are described by the digits of the extended error alone.
    if (LegacyErrorByte != code::stxDataError) {
        return extendedErrorDigits();
    }
    const std::string number = std::to_string(LegacyExtendedError);
    // The detail text follows the number only when there is one, so the line never ends in a lone
    // separator.
    return LegacyErrorDetailText.empty() ? number : number + fieldSeparator + LegacyErrorDetailText;
}

void closeRunFiles() {
    for (int* handle : {&InputFileHandle, &OutputFileHandle, &PortConfigFileHandle}) {
        ZamknieciePliku(handle);
    }
    for (int& handle : batchRun.furtherFileHandles) {
        ZamknieciePliku(&handle);
    }
}

bool writeAndCloseReport() {
    const bool written = WriteRunReportRecord();
    if (!written) {
        // An earlier code is kept, so a failed report does not hide why the run itself failed.
        storeFirstError(code::reportNotWritten);
    }
    ZamknieciePliku(&batchRun.ReportFileHandle);
    return written;
}

void writeReport() {
    // A report already opened during the run is finished here. One that could not be opened then
    // is not tried again, and in the remaining case it is created now.
    if (batchRun.ReportFileHandle != noHandle) {
        writeAndCloseReport();
        // The code is tested and not the result of the call, so a report whose writing had already
        // failed earlier in the run is removed too.
        if (LegacyErrorByte == code::reportNotWritten) {
            RemoveFile(batchRun.ReportFileName.c_str());
        }
        return;
    }
    if (LegacyErrorByte == code::reportNotOpened) {
        return;
    }
    for (const char* name : {batchRun.ReportFileName.c_str(), defaultReportName}) {
        // The default name is tried only when the first cannot be opened. A file that opens but
        // cannot be written is removed, and the search ends there.
        if (OtwartoPlik(&batchRun.ReportFileHandle, name, MORWICK_FILE_WRITE)) {
            if (!writeAndCloseReport()) {
                RemoveFile(name);
            }
            return;
        }
    }
}

void traceEnd(std::string result) {
    const std::string stop = GetTextSlot(commandSlot) + " STOP";
    // `result` came by value, so the text in `HeaderTextSlots` keeps its separators.
    std::ranges::replace(result, fieldSeparator, ' ');
    WriteTraceLine(result);
    WriteTraceLine(stop);

    // With a traced line at hand, the stop line repeats it and points to the trace file; otherwise
    // it gets a prefix of its own.
    const std::string line =
        TraceLineText.empty() ? MakeLogLinePrefix() + stop : TraceLineText + " <- patrz " + TraceFilePath;
    // Leaves one character of the capacity free, as a text that ends in a zero byte needs.
    batchRun.RunStopLine = line.substr(0, hostTextCapacity - 1);
    LegacyTraceText.clear();
}

void appendCopy(const std::string& source, const char* targetName) {
    int handle = noHandle;
    // A source that cannot be opened is left out without an error.
    if (!OtwartoPlik(&handle, source, MORWICK_FILE_READ)) {
        return;
    }
    // All is read before anything is written: the source may be the very file that grows.
    std::vector<std::string> lines{batchRun.RunStartLine};
    for (std::string line; ReadFileLine(handle, line);) {
        lines.push_back(line);
    }
    // The stop line comes from `traceEnd`, which must therefore run first. The empty text puts a
    // blank line between the copies of successive runs, since the target is appended to.
    lines.insert(lines.end(), {batchRun.RunStopLine, ""});
    ZamknieciePliku(&handle);

    if (OtwartoPlik(&handle, batchRun.TraceFolder + targetName, MORWICK_FILE_APPEND)) {
        for (const std::string& line : lines) {
            ZapisanoDoPlikuLinie(handle, line);
        }
        ZamknieciePliku(&handle);
    }
}

void collectRunFiles() {
    // With an error code to fill, the test does not throw, and a folder that is absent or cannot
    // be examined just means that nothing is collected.
    std::error_code unreadable;
    if (!std::filesystem::is_directory(File::fromText(batchRun.TraceFolder), unreadable)) {
        return;
    }
    appendCopy(GetTextSlot(inputNameSlot), "IN.TXT");
    // With the selector set, slot 2 goes to OUT.TXT and slot 3 to SERWKONF.TXT. Without it, slot 2
    // goes to SERWKONF.TXT and there is no OUT.TXT.
    if (LegacyOutputSelector) {
        appendCopy(GetTextSlot(outputNameSlot), "OUT.TXT");
    }
    appendCopy(batchRun.ReportFileName, defaultReportName);
    appendCopy(PortConfigFileName, "KONFIG.TXT");
    appendCopy(GetSelectedTextSlot(), "SERWKONF.TXT");
}

}  // namespace

bool WriteRunReportRecord() {
    std::string counters;
    // All eight texts are made before the first is written, and their order here is their order in
    // the report. The two report counters share a line: 7 and 12 give "00007", a tab and "00012".
    std::string lines[] = {
        std::to_string(ExchangeCounter),
        std::to_string(InputDataLineCount),
        std::to_string(OutputDataLineCount),
        std::to_string(InputLineNumber),
        std::to_string(OutputLineCount),
        alg::assignFormatted(counters, "%05u\t%05u", batchRun.reportCounters[0], batchRun.reportCounters[1]),
        placeLine(),
        detailLine(),
    };
    const auto write = [](std::string& line) { return ZapisanoDoPlikuLinieDanych(batchRun.ReportFileHandle, line); };
    // Writing stops at the first failure, and without the header no line is tried.
    return ZapisanoDoPlikuNaglowek(batchRun.ReportFileHandle) && std::ranges::all_of(lines, write);
}

void FinishBatchRun() {
    // The order matters. The run's files are closed before `collectRunFiles` reads them again, and
    // the message is composed before `resultLine` uses it. The result line is made before the
    // report is written, so it shows the code as it stood until then.
    closeRunFiles();
    LegacyErrorMessage = composeRunMessage();
    HeaderTextSlots[resultHeaderSlot] = resultLine();
    writeReport();
    traceEnd(HeaderTextSlots[resultHeaderSlot]);
    collectRunFiles();
    CloseLegacyLink();
    // A run that ended before the device type was learnt has nothing to normalise.
    if (LegacyDeviceData.deviceType.known) {
        NormaliseDeviceType();
    }
}

}  // namespace morw::legacy
