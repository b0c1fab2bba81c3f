// A diagnostic trace of the bytes on the link, written to the trace file. It is off unless a developer turns it on.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace morw::legacy {

enum class Direction { Sent, Received };

// Either switch turns the trace on.
inline bool ByteTraceEnabled = false;
inline bool MuxTraceEnabled = false;

inline bool byteTraceOn() {
    return ByteTraceEnabled || MuxTraceEnabled;
}

/// The bytes since the present ESC command began, each as 'S' (sent) or 'R' (received) and two hexadecimal digits.
inline std::string LegacyTraceText;
/// The same for the packets of the multiplexer, whose received bytes are marked '<'.
inline std::string MuxTraceText;

// These do nothing while the trace is off. What they write is masked as a log is (secret_exchanges.hpp).
/// Appends bytes that were sent, given as a log may show them.
void TraceSentBytes(std::string_view shown);
void traceReceivedByte(uint8_t byte);
void traceReceivedPacketByte(uint8_t byte);
/// Writes the two texts out, a line for each run of bytes in one direction.
void writeByteTrace();
/// Writes one line that shows the fields of an encoded text frame, given as a log may show it (secret_masks.hpp).
void TraceFrame(std::string_view shown, Direction direction);

void clearByteTrace();
void resetByteTrace();

/// Appends a line to the trace file while the trace is on. Defined with the batch run, which owns that file.
void WriteTraceLine(std::string_view text);

}  // namespace morw::legacy
