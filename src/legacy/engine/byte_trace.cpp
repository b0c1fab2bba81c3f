#include "legacy/engine/byte_trace.hpp"

#include "legacy/engine/frame_codec.hpp"
#include "legacy/engine/link_settings.hpp"
#include "legacy/engine/number_text.hpp"
#include "legacy/engine/secret_exchanges.hpp"

namespace morw::legacy {
namespace {

constexpr char sentMark = 'S';
constexpr size_t entryLength = 3;
constexpr size_t longestTraceText = 4095;

void addEntry(std::string& text, char mark, uint8_t byte) {
    if (byteTraceOn() && text.size() + entryLength <= longestTraceText) {
        text.append(1, mark).append(hexText(byte, 2));
    }
}

std::string lineOpening(std::string speaker, Direction direction) {
    return speaker.append(direction == Direction::Sent ? " > " : " < ");
}

void writeRuns(std::string_view entries) {
    while (entries.size() >= entryLength) {
        const char mark = entries.front();
        std::string line = lineOpening(LegacyLinkMode == LinkMode::MuxPackets ? "   " : "PC",
                                       mark == sentMark ? Direction::Sent : Direction::Received);
        for (; entries.size() >= entryLength && entries.front() == mark; entries.remove_prefix(entryLength)) {
            line.append("x").append(entries.substr(1, 2)).append("|");
        }
        line.pop_back();
        WriteTraceLine(line);
    }
}

bool isControl(char byte) {
    return static_cast<uint8_t>(byte) < ' ';
}

}  // namespace

void TraceSentBytes(std::string_view shown) {
    if (byteTraceOn()) {
        for (const char byte : shown) {
            addEntry(LegacyTraceText, sentMark, static_cast<uint8_t>(byte));
        }
    }
}

void traceReceivedByte(uint8_t byte) {
    addEntry(LegacyTraceText, 'R', shownReceivedByte(byte));
}

void traceReceivedPacketByte(uint8_t byte) {
    addEntry(MuxTraceText, '<', shownReceivedByte(byte));
}

void writeByteTrace() {
    if (byteTraceOn()) {
        writeRuns(MuxTraceText);
        writeRuns(LegacyTraceText);
    }
}

void TraceFrame(std::string_view shown, Direction direction) {
    if (!byteTraceOn()) {
        return;
    }
    std::string line = lineOpening("PC", direction);
    for (size_t i = 0; i < shown.size(); ++i) {
        const bool startsCrc = i + frameTrailerLength == shown.size();
        if (i > 0 && (isControl(shown[i]) || isControl(shown[i - 1]) || startsCrc)) {
            line += '|';
        }
        if (isControl(shown[i])) {
            line.append("x").append(hexText(static_cast<uint8_t>(shown[i]), 2));
        } else {
            line += shown[i];
        }
    }
    WriteTraceLine(line);
}

void clearByteTrace() {
    LegacyTraceText.clear();
    MuxTraceText.clear();
}

void resetByteTrace() {
    ByteTraceEnabled = MuxTraceEnabled = false;
    clearByteTrace();
}

}  // namespace morw::legacy
