// How a typed value is spelt, in a data section and in the description of a refused value alike.
#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "stx/link/buffer.hpp"

namespace morw::stx {

/// The text of a value. Converts implicitly, so that one function takes every kind of value.
class ValueText {
public:
    ValueText() = default;
    /// A character stands for itself.
    ValueText(char character) : text_(1, character) {}
    /// Every other integral value, flags and bytes included, is decimal.
    ValueText(std::integral auto number) : text_(std::to_string(+number)) {}
    ValueText(const char* text) : text_(text) {}
    ValueText(std::string_view text) : text_(text) {}
    ValueText(std::string text) : text_(std::move(text)) {}
    ValueText(const Buffer& bytes) : text_(bytes.begin(), bytes.end()) {}

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

}  // namespace morw::stx
