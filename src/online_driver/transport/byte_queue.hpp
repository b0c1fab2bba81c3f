// Bytes on their way from one thread to another.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.hpp"

namespace quorel {

/// First in, first out. Every wait ends as soon as what it waits for holds.
class ByteQueue {
public:
    void push(std::string_view bytes);
    /// The first byte, if one comes within `limit`.
    std::optional<uint8_t> pop(platform::Milliseconds limit);
    /// Waits for bytes and takes up to `most` of them. Empty only when the queue is finished and has run dry.
    std::string popBurst(size_t most);

    bool empty();
    void awaitEmpty(platform::Milliseconds limit);
    void clear();
    /// Says that nothing more will be pushed.
    void finish();

private:
    std::deque<char> bytes_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool finished_ = false;
};

}  // namespace quorel
