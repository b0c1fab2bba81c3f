#include "devices/line.hpp"

namespace sim {

void Line::send(std::string_view bytes) {
    waiting_ += bytes;
    sendWaiting();
}

bool Line::deliver(Device& device) {
    return sendWaiting() || receive(device);
}

// True when some of what waited has left.
bool Line::sendWaiting() {
    const size_t sent = waiting_.empty() ? 0 : transmit(waiting_);
    waiting_.erase(0, sent);
    sending_ = !waiting_.empty();
    return sent > 0;
}

}  // namespace sim
