// A device whose answers are the fuzz input, served on loopback TCP: the readers then meet the bytes on the road
// that they take from a real line.
#pragma once

#include <string_view>
#include <vector>

#include "devices/device.hpp"
#include "fuzz/fuzz_target.hpp"

namespace fuzz {

/// Parts a device's answers in an input.
inline constexpr char answerSeparator = '\xFF';

/// Each piece that the driver sends is answered by the next answer, until there are none.
class AnsweringDevice final : public sim::Device {
public:
    /// Takes the answers from what is left of `input`.
    explicit AnsweringDevice(InputReader& input) {
        while (!input.empty()) {
            answers_.push_back(input.upTo(answerSeparator));
        }
    }

    void receive(std::string_view /*bytes*/, sim::Wire& wire) override {
        if (next_ < answers_.size()) {
            wire.send(answers_[next_++]);
        }
    }

private:
    std::vector<std::string_view> answers_;
    size_t next_ = 0;
};

}  // namespace fuzz
