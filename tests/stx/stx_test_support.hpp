// What the tests of the typed STX stack share: readable data sections, raw answers and a grip on exceptions.
#pragma once

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "devices/stx_device.hpp"
#include "runtime/bytes.hpp"
#include "stx/link/buffer.hpp"

namespace morw::stx {

/// The bytes of a data section in the simulated device's notation: `|` for GS, `;` for RS and `~` for US.
inline Buffer section(std::string_view text) {
    const std::string bytes = sim::section(text);
    return {bytes.begin(), bytes.end()};
}

/// The reverse of `section`.
inline std::string readable(const Buffer& bytes) {
    return sim::readable(asText(bytes));
}

/// A reply with a sound header and exactly this data field, the error number included.
inline auto answerWithField(const std::string& field) {
    return [field](const sim::StxRequest& request) { return sim::raw(sim::frame(std::to_string(request.id), field)); };
}

/// The exception that `action` throws. Any other outcome ends the test as a failure.
template <class Exception, class Action>
Exception thrownBy(Action action) {
    try {
        action();
    } catch (const Exception& exception) {
        return exception;
    }
    throw std::logic_error("no exception was thrown");
}

}  // namespace morw::stx
