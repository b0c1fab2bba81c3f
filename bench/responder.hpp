// A device that answers at once: it replays a conversation recorded from a simulated device.
#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "devices/device.hpp"
#include "devices/line.hpp"

namespace bench {

/// What the driver wrote, and what the device answered before the driver wrote again.
struct Turn {
    std::string request;
    std::string answer;
};

using Conversation = std::vector<Turn>;

/// Serves on loopback TCP from a thread of its own. While recording it hands everything to the device; while
/// replaying it answers each request of the conversation as the device did, in a loop that starts again with each
/// connection. A text frame's answer is given the request's frame number, since the driver counts its frames.
class Responder final : private sim::Device {
public:
    explicit Responder(sim::Device& device);
    ~Responder() override;

    int tcpPort() const { return line_->number(); }

    void record();
    Conversation takeRecording();
    void replay(Conversation conversation);
    /// Waits until that many requests have been answered since `replay` began, or a second has passed.
    bool awaitAnswered(size_t count);
    /// The requests that differed from the recorded ones, beyond their frame numbers.
    size_t mismatches();

private:
    class RecordingWire;

    void receive(std::string_view bytes, sim::Wire& wire) override;
    void connected() override;
    void answer(sim::Wire& wire);

    sim::Device& device_;
    std::unique_ptr<sim::Line> line_;
    std::mutex mutex_;
    std::condition_variable answeredChanged_;
    bool recording_ = true;
    Conversation conversation_;
    size_t next_ = 0;
    size_t answered_ = 0;
    size_t mismatches_ = 0;
    std::string pending_;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

}  // namespace bench
