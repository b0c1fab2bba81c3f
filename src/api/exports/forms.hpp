// The x- and s-forms of an operation, made from the body of its p-form. Each leaves the body's code for `LastError`.
#pragma once

#include <array>
#include <cstdint>

#include "api/facade/call_state.hpp"
#include "api/facade/load.hpp"
#include "morwick/morwick.h"

namespace morw::api {

/// The s-form of a body that only takes texts in.
inline int32_t remember(int32_t code) {
    lastApiError = static_cast<uint32_t>(code);
    return code;
}

// The body's last parameter is its output; `arguments` are those before it.

/// 0 when the body fails without writing its output.
int32_t xNumber(auto body, auto... arguments) {
    int32_t number = 0;
    remember(body(theMorwick(), arguments..., &number));
    return number;
}

char* xText(auto body, auto... arguments) {
    remember(body(theMorwick(), arguments..., xResultText.data()));
    return xResultText.data();
}

/// `out` is written only on success.
int32_t sText(char* out, auto body, auto... arguments) {
    std::array<char, hostTextCapacity> text{};
    const int32_t code = body(theMorwick(), arguments..., out != nullptr ? text.data() : nullptr);
    if (code == MORWICK_OK) {
        HostBuffer(out).writeText(text.data());
    }
    return remember(code);
}

}  // namespace morw::api
