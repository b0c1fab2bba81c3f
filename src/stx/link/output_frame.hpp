// The request frame of a direct connection.
#pragma once

#include <string>

#include "stx/link/frame.hpp"

namespace morw::stx::frame {

class OutputFrame final : public Frame {
public:
    /// The frame has no bytes until `build`.
    OutputFrame(Buffer data, std::string command, int32_t commandId)
        : data_(std::move(data)), command_(std::move(command)), commandId_(commandId) {}

    /// Writes the frame anew. Its header holds the command id alone, and the ids 0 and 1 are left out.
    void build();

    int32_t commandId() const { return commandId_; }

private:
    Buffer data_;
    std::string command_;
    int32_t commandId_;
};

}  // namespace morw::stx::frame
