// The exported writers of data-exchange lines.
#include <utility>

#include "legacy/engine/error_cells.hpp"
#include "legacy/engine/server_hooks.hpp"
#include "legacy/files/exchange/data_file_state.hpp"
#include "legacy/files/exchange/file_access.hpp"
#include "runtime/host_buffer.hpp"

using namespace morw;
using namespace morw::legacy;

bool ZapisanoDoPlikuLinie(int handle, const std::string& line) {
    if (!WriteTextLine(handle, line)) {
        return false;
    }
    if (isRunFile(handle, OutputFileHandle)) {
        ++OutputLineCount;
    }
    return true;
}

bool ZapisanoDoPlikuLinieDanych(int handle, std::string& line) {
    const bool toOutput = isRunFile(handle, OutputFileHandle);
    if (toOutput && std::exchange(OutputHeaderPending, false) && !ZapisanoDoPlikuNaglowek(handle)) {
        storeError(code::outputNotWritten);
        return false;
    }
    line.insert(line.begin(), dataMarker);
    if (!ZapisanoDoPlikuLinie(handle, line)) {
        return false;
    }
    if (toOutput) {
        notifyServer("OUTLINES", ++OutputDataLineCount, OutLinesNotifyPeriod);
    }
    return true;
}

bool ZapisanoDoPlikuLinieDanych_c(int handle, char* line) {
    const HostBuffer buffer(line);
    std::string text(buffer.text());
    if (line == nullptr || text.size() + sizeof dataMarker >= hostTextCapacity) {
        return false;
    }
    const bool written = ZapisanoDoPlikuLinieDanych(handle, text);
    buffer.writeText(text);
    return written;
}

bool ZapisanoDoPlikuNaglowek(int handle) {
    const bool toOutput = isRunFile(handle, OutputFileHandle);
    if (toOutput && (!OutputHeaderEnabled || OutputHeaderWritten)) {
        return true;
    }
    for (const std::string& slot : HeaderTextSlots) {
        if (!ZapisanoDoPlikuLinie(handle, headerMarker + slot)) {
            return false;
        }
    }
    if (toOutput) {
        OutputHeaderWritten = true;
    }
    return true;
}
