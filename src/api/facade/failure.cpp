/*
 * Ends a step by throwing `Failure`, once the code is in the error byte, in the word for
 * `LastError`, or in both.
 */
#include "api/facade/failure.hpp"

#include "api/facade/call_state.hpp"
#include "legacy/engine/error_cells.hpp"

namespace morw::api {

void fail(int32_t code) {
    throw Failure{legacy::storeError(static_cast<uint32_t>(code))};
}

void failRecorded(int32_t code) {
    // Has to precede `fail`, which does not return.
    lastApiError = static_cast<uint32_t>(code);
    fail(code);
}

void refuse(int32_t code) {
    lastApiError = static_cast<uint32_t>(code);
    throw Failure{code};
}

}  // namespace morw::api
