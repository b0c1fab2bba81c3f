// The serial transport that works on the caller's thread.
#pragma once

#include "online_driver/transport/base_comm.hpp"
#include "online_driver/transport/serial_line.hpp"

namespace quorel {

class RS232Comm final : public BaseComm {
public:
    ~RS232Comm() override { close(); }

    bool open(const SerialSettings& settings) { return line_.open(settings, log, "Port open ERROR"); }
    std::optional<uint8_t> read(platform::Milliseconds timeout) override { return line_.port.readByte(timeout); }
    void flushInput() override { line_.port.discardInput(); }

private:
    bool release() override { return line_.port.close() == 0; }
    size_t transmit(std::string_view bytes) override { return line_.write(bytes); }

    SerialLine line_;
};

}  // namespace quorel
