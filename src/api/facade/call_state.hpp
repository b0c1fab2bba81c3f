// What one call of the host leaves for the next.
#pragma once

#include <array>
#include <cstdint>

#include "runtime/host_buffer.hpp"

namespace morw::api {

/// What `LastError` gives: the result of the last x- or s-form, or the last failure that was recorded or refused.
inline uint32_t lastApiError = 0;

/// The text that an x-form returns; the next one overwrites it.
inline std::array<char, hostTextCapacity> xResultText{};

/// While set, arguments are logged even when the log goes to the console alone.
inline bool debugMode = true;

/// The receipt whose signed data is being read part by part; both numbers are 0 between two reads.
struct JwsReadPosition {
    int32_t receiptNo = 0;
    int32_t dailyReportNo = 0;

    bool operator==(const JwsReadPosition&) const = default;
};

inline JwsReadPosition jwsReadPosition;

inline void resetCallState() {
    jwsReadPosition = {};
    lastApiError = 0;
    xResultText = {};
    debugMode = true;
}

}  // namespace morw::api
