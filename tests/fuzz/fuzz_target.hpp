// A fuzz target is one run over the bytes of one input. The fuzzing programs and the regression tests call the same
// functions, so that a find stays found.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace fuzz {

using Input = std::span<const uint8_t>;

struct Target {
    /// Also the folder of its regression cases and of its seeds.
    std::string_view name;
    void (*run)(Input input);
};

/// Takes an input apart: a few leading bytes that choose what to do, then the bytes that are read.
class InputReader {
public:
    explicit InputReader(Input input) : rest_(reinterpret_cast<const char*>(input.data()), input.size()) {}

    /// The next byte, or 0 once the input is used up.
    uint8_t byte() {
        if (rest_.empty()) {
            return 0;
        }
        const auto value = static_cast<uint8_t>(rest_.front());
        rest_.remove_prefix(1);
        return value;
    }
    /// The text up to the next `separator`, which is passed over; all that is left when there is none.
    std::string_view upTo(char separator) {
        const size_t end = rest_.find(separator);
        const std::string_view piece = rest_.substr(0, end);
        rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
        return piece;
    }
    std::string_view rest() {
        const std::string_view all = rest_;
        rest_ = {};
        return all;
    }
    bool empty() const { return rest_.empty(); }

private:
    std::string_view rest_;
};

}  // namespace fuzz
