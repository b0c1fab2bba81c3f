#include "legacy/files/batch/trace_file.hpp"

#include "morwick/legacy.hpp"
#include "runtime/date_time.hpp"

namespace morw::legacy {

int TraceFileWriter::writeLine(const std::string& path, std::string_view text) {
    TraceLineText.clear();
    if (handle_ == platform::file::noHandle && !OtwartoPlik(&handle_, path, MORWICK_FILE_APPEND)) {
        return handle_;
    }
    if (!text.empty()) {
        TraceLineText = LineStampPrefix().append(text);
    }
    if (!ZapisanoDoPlikuLinie(handle_, TraceLineText)) {
        TraceLineText.clear();
    } else if (text.find("STOP") != std::string_view::npos) {
        ZapisanoDoPlikuLinie(handle_, "");
    }
    return ZamknieciePliku(&handle_);
}

void RefreshScratchText() {
    LegacyScratchText = DateTime().timeText();
}

std::string RefreshedScratchCopy() {
    RefreshScratchText();
    return LegacyScratchText;
}

std::string MakeLogLinePrefix() {
    const DateTime now;  // one reading for both, or midnight could fall between them
    LegacyScratchText = now.timeText();
    return "[" + now.toText() + "]: ";
}

std::string LineStampPrefix() {
    return LegacyScratchText = MakeLogLinePrefix();
}

void resetTraceFile() {
    TraceFilePath.clear();
    TraceLineText.clear();
    LegacyScratchText.clear();
}

void WriteTraceLine(std::string_view text) {
    static TraceFileWriter writer;
    if (byteTraceOn()) {
        writer.writeLine(TraceFilePath, text);
    }
}

}  // namespace morw::legacy
