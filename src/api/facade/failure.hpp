// How a step of a body ends the call with a result code.
//
// A body (`runBody`) returns a code and never throws. A step returns its value, if it has one, and fails by throwing
// `Failure`; `check` and `resultOf` lead from one manner to the other. The three ways to fail differ in where the code
// is left: in the error byte, which stops the call's later text frames, and in the word that `LastError` reads.
#pragma once

#include <cstdint>
#include <utility>

#include "morwick/result_codes.h"

namespace morw::api {

/// Its code has already been put wherever it belongs.
struct Failure {
    int32_t code;
};

/// Stores the code in the error byte.
[[noreturn]] void fail(int32_t code);

/// Stores the code and records it for `LastError`: the way of a failed exchange.
[[noreturn]] void failRecorded(int32_t code);

/// Records the code for `LastError` alone: the way of a call that does not fit the document's state.
[[noreturn]] void refuse(int32_t code);

/// Fails with the result of another body, unless that succeeded.
inline void check(int32_t code) {
    if (code != MORWICK_OK) {
        fail(code);
    }
}

/// The same for the result of an exchange: a failure is recorded.
inline void checkRecorded(int32_t code) {
    if (code != MORWICK_OK) {
        failRecorded(code);
    }
}

/// Fails with `code` unless the condition holds.
inline void require(bool condition, int32_t code) {
    if (!condition) {
        fail(code);
    }
}

/// Runs a step whose failure does not end the call, and gives its code. What the failure stored stays stored.
template <typename Step>
int32_t resultOf(Step&& step) {
    try {
        std::forward<Step>(step)();
        return MORWICK_OK;
    } catch (const Failure& failure) {
        return failure.code;
    }
}

}  // namespace morw::api
