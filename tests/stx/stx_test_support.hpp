// What the tests of the typed STX stack share: readable data sections and a grip on exceptions.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "stx/link/buffer.hpp"

namespace morw::stx {

/// The bytes of a data section written with `|` for GS, `;` for RS and `^` for US.
inline Buffer section(std::string text) {
    std::ranges::replace(text, '|', '\x1D');
    std::ranges::replace(text, ';', '\x1E');
    std::ranges::replace(text, '^', '\x1F');
    return {text.begin(), text.end()};
}

/// The reverse of `section`.
inline std::string readable(const Buffer& bytes) {
    std::string text(bytes.begin(), bytes.end());
    std::ranges::replace(text, '\x1D', '|');
    std::ranges::replace(text, '\x1E', ';');
    std::ranges::replace(text, '\x1F', '^');
    return text;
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
