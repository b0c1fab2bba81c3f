// Constant sets of model numbers, for rules that hold on some devices only.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>

namespace morw::legacy {

/// Single numbers and inclusive ranges: `constexpr ModelSet s{8, {10, 20}, 35, {46, ModelSet::onwards}};`
class ModelSet {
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
    consteval ModelSet(std::initializer_list<Range> ranges) : count_(ranges.size()) {
        std::copy(ranges.begin(), ranges.end(), ranges_.begin());
    }

    constexpr bool contains(int64_t model) const {
        return std::any_of(ranges_.data(), ranges_.data() + count_,
                           [model](const Range& range) { return range.first <= model && model <= range.last; });
    }

private:
    std::array<Range, 16> ranges_{};
    size_t count_;
};

/// A row of a table that gives a value for each set of models.
template <typename Value>
struct ModelRule {
    ModelSet models;
    Value value;
};

/// The value of the first rule whose set holds `model`.
template <typename Value, size_t Rows>
constexpr std::optional<Value> lookUp(const ModelRule<Value> (&rules)[Rows], int64_t model) {
    for (const ModelRule<Value>& rule : rules) {
        if (rule.models.contains(model)) {
            return rule.value;
        }
    }
    return std::nullopt;
}

/// The same type, where the numbers are command codes, status bytes or error numbers.
using CodeSet = ModelSet;

}  // namespace morw::legacy
