#include "online_driver/transport/byte_queue.hpp"

#include <algorithm>

namespace quorel {

void ByteQueue::push(std::string_view bytes) {
    {
        const std::lock_guard lock(mutex_);
        bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    }
    changed_.notify_all();
}

std::optional<uint8_t> ByteQueue::pop(platform::Milliseconds limit) {
    std::unique_lock lock(mutex_);
    if (!changed_.wait_for(lock, limit, [this] { return !bytes_.empty(); })) {
        return std::nullopt;
    }
    const auto byte = static_cast<uint8_t>(bytes_.front());
    bytes_.pop_front();
    changed_.notify_all();
    return byte;
}

std::string ByteQueue::popBurst(size_t most) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !bytes_.empty() || finished_; });
    const auto end = bytes_.begin() + static_cast<std::ptrdiff_t>(std::min(most, bytes_.size()));
    std::string burst(bytes_.begin(), end);
    bytes_.erase(bytes_.begin(), end);
    changed_.notify_all();
    return burst;
}

bool ByteQueue::empty() {
    const std::lock_guard lock(mutex_);
    return bytes_.empty();
}

void ByteQueue::awaitEmpty(platform::Milliseconds limit) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, limit, [this] { return bytes_.empty(); });
}

void ByteQueue::clear() {
    const std::lock_guard lock(mutex_);
    bytes_.clear();
    changed_.notify_all();
}

void ByteQueue::finish() {
    const std::lock_guard lock(mutex_);
    finished_ = true;
    changed_.notify_all();
}

}  // namespace quorel
