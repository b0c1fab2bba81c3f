#include "legacy/files/exchange/line_reader.hpp"

#include <array>
#include <optional>
#include <utility>

#include "legacy/engine/server_hooks.hpp"
#include "legacy/files/exchange/data_file_state.hpp"
#include "legacy/files/exchange/file_access.hpp"

namespace morw::legacy {
namespace {

namespace file = platform::file;

enum class RawLine { Text, Empty, TooLong, EndOfFile };

/// Reads in blocks and then steps back to the end of the line: the host shares the file's position.
RawLine readThroughLineEnd(int handle, std::string& line) {
    const std::optional<int64_t> start = file::position(handle);
    const int64_t available = start ? file::length(handle).value_or(0) - *start : 0;
    std::array<char, 512> block{};
    int64_t length = 0;  // of the whole line, of which `line` keeps no more than is allowed
    char previous = 0;
    bool ended = false;
    while (!ended && length < available) {
        const size_t count = file::read(handle, block);
        if (count == 0) {
            break;
        }
        for (size_t at = 0; at < count && !ended; ++at, ++length) {
            ended = std::exchange(previous, block[at]) == lineEnd[0] && block[at] == lineEnd[1];
            if (line.size() < longestFileLine) {
                line += block[at];
            }
        }
    }
    if (ended) {
        file::seek(handle, *start + length);
        length -= std::ssize(lineEnd);
    }
    if (std::cmp_greater(length, longestFileLine)) {
        line.clear();
        return RawLine::TooLong;
    }
    line.resize(static_cast<size_t>(length));
    if (line.empty()) {
        return ended ? RawLine::Empty : RawLine::EndOfFile;
    }
    return RawLine::Text;
}

RawLine readAndRemember(int handle, std::string& line) {
    line.clear();
    const RawLine found = readThroughLineEnd(handle, line);
    LastLineWasEmpty = found == RawLine::Empty;

    const bool counted = !isRunFile(handle, CommentFileHandle);
    const bool fromInput = isRunFile(handle, InputFileHandle);
    if (counted && fromInput) {
        ++InputLineNumber;
    } else if (counted) {
        OtherLineNumber = handle == LastReadHandle ? OtherLineNumber + 1 : 1;
    }
    if (found == RawLine::TooLong) {
        return found;
    }
    if (counted) {
        (fromInput ? LastInputLine : LastOtherLine) = line;
        (fromInput ? LastInputFieldNumber : LastOtherFieldNumber) = 0;
    }
    LastReadHandle = static_cast<uint8_t>(handle);
    return found;
}

bool reportToHost(MarkedLine found, unsigned char& error) {
    error = found == MarkedLine::Malformed ? 1 : 0;
    return found == MarkedLine::Found;
}

}  // namespace

bool ReadFileLine(int handle, std::string& line) {
    return readAndRemember(handle, line) == RawLine::Text;
}

MarkedLine readMarkedLine(int handle, char marker, std::string& line) {
    while (true) {
        const RawLine found = readAndRemember(handle, line);
        if (found == RawLine::EndOfFile) {
            return MarkedLine::EndOfFile;
        }
        if (line.starts_with(marker)) {
            line.erase(0, 1);
            return MarkedLine::Found;
        }
        if (found != RawLine::Empty && !line.starts_with(commentMarker)) {
            line.clear();
            return MarkedLine::Malformed;
        }
    }
}

MarkedLine readDataLine(int handle, std::string& line) {
    const MarkedLine found = readMarkedLine(handle, dataMarker, line);
    if (found == MarkedLine::Found && isRunFile(handle, InputFileHandle) &&
        InputHeaderLineCount >= HeaderTextSlots.size()) {
        notifyServer("LINES", ++InputDataLineCount, LinesNotifyPeriod);
    }
    return found;
}

MarkedLine readHeaderLine(int handle, std::string& line) {
    const MarkedLine found = readMarkedLine(handle, headerMarker, line);
    if (found == MarkedLine::Found && isRunFile(handle, InputFileHandle)) {
        ++InputHeaderLineCount;
    }
    return found;
}

}  // namespace morw::legacy

using namespace morw::legacy;

bool OdczytanoZPlikuKonkretnaLinie(int handle, char marker, std::string& line, unsigned char* error) {
    return error != nullptr && reportToHost(readMarkedLine(handle, marker, line), *error);
}

bool OdczytanoZPlikuLinieDanych(int handle, std::string& line, unsigned char* error) {
    return error != nullptr && reportToHost(readDataLine(handle, line), *error);
}

bool OdczytanoZPlikuLinieNaglowka(int handle, std::string& line, unsigned char* error) {
    return error != nullptr && reportToHost(readHeaderLine(handle, line), *error);
}
