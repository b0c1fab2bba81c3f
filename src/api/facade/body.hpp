// The frame of every API body (trace, error gate, catch ladder) and the checks that bodies share.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "api/facade/call_state.hpp"
#include "api/facade/connection_state.hpp"
#include "api/facade/document_state.hpp"
#include "api/facade/facade.hpp"
#include "api/facade/failure.hpp"
#include "api/facade/trace.hpp"

namespace morw::api {

/// Runs the gate and then `work`, and turns whatever that throws into a result code. Work that returns nothing ends
/// with 0, and work that returns a code ends with its low byte; either is stored in the error byte.
template <typename Work>
int32_t runGuarded(Morwick& facade, Gate gate, Ladder ladder, Work&& work) {
    try {
        facade.handlePendingError(gate);
        if constexpr (std::is_void_v<std::invoke_result_t<Work>>) {
            work();
            return static_cast<int32_t>(facade.setError(MORWICK_OK));
        } else {
            return static_cast<uint8_t>(facade.setError(static_cast<uint32_t>(work())));
        }
    } catch (const Failure& failure) {
        return failure.code;
    } catch (...) {
        return facade.handleCurrentException(ladder);
    }
}

/// `runGuarded` inside a trace; `signature` is how the log names the body.
///
/// `gate` is the mode that the body asks for, not the one it gets: the facade's forced mode replaces every mode but
/// `Gate::None`, and as built that is `Gate::Clear`. So every gated body starts with both error cells cleared, and
/// `Gate::Refuse` never refuses a call for an error left behind. The modes stay for a facade whose forced mode is
/// lifted.
template <typename Work>
int32_t runBody(Morwick& facade, std::string_view signature, Gate gate, Ladder ladder, Work&& work) {
    const Trace trace(facade, signature);
    return runGuarded(facade, gate, ladder, work);
}

template <typename Work>
int32_t runBody(Morwick& facade, std::string_view signature, Gate gate, Work&& work) {
    return runBody(facade, signature, gate, Ladder::Standard, work);
}

/// Whether any of the pointers is null.
constexpr bool checkNullArguments(const auto*... pointers) {
    return (... || (pointers == nullptr));
}

void requirePointers(const auto*... pointers) {
    require(!checkNullArguments(pointers...), MORWICK_E_NULL_POINTER);
}

/// A text of a body that does not test its pointers: null raises a standard exception, so the result is 255.
std::string ownedText(const char* text);

/// Refuses a text with STX, ETX or a line feed. A null text passes.
void requirePrintable(const char* text);

void requireOpenReceipt();
void requireNoReceipt();

/// Writes a debug record of at most 1023 characters; bodies log their arguments with it.
[[gnu::format(printf, 2, 3)]] void displayDebugInformation(Morwick& facade, const char* format, ...);

}  // namespace morw::api
