// The pair of counters that a device reports, over either protocol.
#pragma once

#include <cstdint>

namespace morw::legacy {

/// True when `LegacyErrorByte` ends at 0. A byte-protocol device that refuses a counter is no failure: the counter
/// then reads 1 (the first) or 0xFFFF (the second).
bool ReadDeviceCounterPair(int32_t& first, int32_t& second);

/// The fields R, S, T and U of the answer to "AIR"; R is also kept in `LegacyDeviceData`. A faulty field stores the
/// bad-answer code and leaves its own output and the later ones alone.
bool ReadAirCounters(int32_t& r, int32_t& s, int32_t& t, int32_t& u);

/// Reads a counter's text: up to 32 bits where the device is identified with text frames, else up to 16.
/// A refusal stores 0 in the first case and nothing in the second.
bool CheckCounterText(const char* text, uint32_t& value);

}  // namespace morw::legacy
