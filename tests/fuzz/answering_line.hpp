// A device whose answers are the fuzz input, served on loopback TCP: the readers then meet the bytes on the road
// that they take from a real line. The device runs on the driver's own thread, whenever the driver pauses or waits
// for input, so a wait that it leaves unanswered is known at once and skipped: an input costs no pause or time-out.
#pragma once

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "devices/line.hpp"
#include "fuzz/fuzz_target.hpp"
#include "platform/clock.hpp"

namespace fuzz {

/// Parts a device's answers in an input.
inline constexpr char answerSeparator = '\xFF';

/// The process's clock while it lives. Each piece that the driver sends is answered by the next answer, until there
/// are none; then the device stays silent.
class AnsweringLine final : private platform::Clock, private sim::Device {
public:
    static constexpr const char* address = "127.0.0.1";

    /// Takes the answers from what is left of `input`.
    explicit AnsweringLine(InputReader& input) : line_(sim::makeTcpLine(0)) {
        while (!input.empty()) {
            answers_.push_back(input.upTo(answerSeparator));
        }
        platform::setClock(this);
    }
    ~AnsweringLine() override { platform::setClock(nullptr); }

    AnsweringLine(const AnsweringLine&) = delete;
    AnsweringLine& operator=(const AnsweringLine&) = delete;

    int tcpPort() const { return line_->number(); }

private:
    platform::TimePoint now() override { return Clock::now() + skipped_; }

    void sleep(platform::Milliseconds duration) override {
        serve();
        skipped_ += duration;
    }

    bool await(platform::Milliseconds limit, const Wait& wait) override {
        if (wait(platform::Milliseconds::zero())) {
            return true;
        }
        if (limit <= platform::Milliseconds::zero()) {
            return false;
        }
        // An answer that the device has just sent is on its way; once it has answered all there was, it is silent.
        if (serve() && wait(std::min(limit, line_->latency()))) {
            return true;
        }
        skipped_ += limit;
        return false;
    }

    /// Hands the device all that the driver has sent; true when it answered some of it.
    bool serve() {
        answered_ = false;
        while (line_->deliver(*this)) {
        }
        return answered_;
    }

    void receive(std::string_view /*bytes*/, sim::Wire& wire) override {
        if (next_ < answers_.size()) {
            const std::string_view answer = answers_[next_++];
            wire.send(answer);
            answered_ = answered_ || !answer.empty();
        }
    }

    std::unique_ptr<sim::Line> line_;
    std::vector<std::string_view> answers_;
    size_t next_ = 0;
    bool answered_ = false;
    platform::Milliseconds skipped_{0};
};

}  // namespace fuzz
