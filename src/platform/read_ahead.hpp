// Bytes taken from the system in one call and handed out one at a time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace platform {

class ReadAhead {
public:
    bool empty() const { return next_ == end_; }
    uint8_t take() { return static_cast<uint8_t>(bytes_[next_++]); }
    void clear() { filled(0); }

    /// Where to read to while empty; `filled` then says how much came.
    std::span<char> room() { return bytes_; }
    void filled(size_t count) {
        next_ = 0;
        end_ = count;
    }

private:
    std::array<char, 2048> bytes_;
    size_t next_ = 0;
    size_t end_ = 0;
};

}  // namespace platform
