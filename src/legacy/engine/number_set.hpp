// Constant sets of numbers, and tables that give a value for each set.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>

namespace morw::legacy {

/// Single numbers and inclusive ranges: `constexpr NumberSet s{8, {10, 20}, 35, {46, NumberSet::onwards}};`
/// A range has braces of its own, so `{10, 20}` is a set of two numbers and `{{10, 20}}` one of eleven.
class NumberSet {
public:
    /// The upper end of a range that has none.
    static constexpr int64_t onwards = std::numeric_limits<int64_t>::max();

    struct Range {
        constexpr Range() = default;
        constexpr Range(int64_t only) : first(only), last(only) {}
        constexpr Range(int64_t from, int64_t to) : first(from), last(to) {}

        int64_t first = 1;
        int64_t last = 0;
    };

    /// More ranges than the set has room for do not compile.
    consteval NumberSet(std::initializer_list<Range> ranges) : count_(ranges.size()) {
        std::copy(ranges.begin(), ranges.end(), ranges_.begin());
    }

    constexpr bool contains(int64_t number) const {
        return std::any_of(ranges_.data(), ranges_.data() + count_,
                           [number](const Range& range) { return range.first <= number && number <= range.last; });
    }

private:
    std::array<Range, 16> ranges_{};
    size_t count_;
};

/// Command codes, status bytes or error numbers.
using CodeSet = NumberSet;

/// A row of a table that gives a value for each set of numbers.
template <typename Value>
struct NumberRule {
    NumberSet numbers;
    Value value;
};

/// The value of the first rule whose set holds `number`.
template <typename Value, size_t Rows>
constexpr std::optional<Value> lookUp(const NumberRule<Value> (&rules)[Rows], int64_t number) {
    for (const NumberRule<Value>& rule : rules) {
        if (rule.numbers.contains(number)) {
            return rule.value;
        }
    }
    return std::nullopt;
}

}  // namespace morw::legacy
