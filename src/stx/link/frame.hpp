// What the request and the answer frame of a direct connection have in common.
#pragma once

#include <ranges>

#include "stx/link/buffer.hpp"

namespace morw::stx::frame {

/// A part of a frame's bytes, valid as long as that frame is left unchanged.
using Range = std::ranges::subrange<Buffer::const_iterator>;

/// A frame is STX, a header, FS, the data, four hexadecimal digits of the CRC of all that follows STX, and ETX.
class Frame {
public:
    virtual ~Frame() = default;

    const Buffer& bytes() const { return bytes_; }
    Range wholeRange() const { return bytes_; }
    Buffer::const_iterator begin() const { return bytes_.begin(); }
    Buffer::const_iterator end() const { return bytes_.end(); }

protected:
    /// What a command id or a frame number is when the header leaves it out.
    static constexpr int32_t defaultNumber = 1;

    explicit Frame(Buffer bytes = {}) : bytes_(std::move(bytes)) {}

    Buffer bytes_;
};

}  // namespace morw::stx::frame
