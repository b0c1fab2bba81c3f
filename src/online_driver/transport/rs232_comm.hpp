// The serial transport that works on the caller's thread.
#pragma once

#include "online_driver/transport/base_comm.hpp"
#include "online_driver/transport/serial_line.hpp"

namespace quorel {

class RS232Comm final : public BaseComm {
public:
    ~RS232Comm() override { close(); }

    bool open(const SerialSettings& settings) { return gSerialHandle.open(settings, log, "Port open ERROR"); }
    std::optional<uint8_t> read(platform::Milliseconds timeout) override { return gSerialHandle.readByte(timeout); }
    void flushInput() override { gSerialHandle.discardInput(); }

private:
    bool release() override { return gSerialHandle.close() == 0; }
    size_t transmit(std::string_view bytes, Push /*push*/) override { return gSerialHandle.write(bytes); }

    SerialLine gSerialHandle;
};

}  // namespace quorel
