// The TCP transport.
#pragma once

#include "online_driver/transport/base_comm.hpp"
#include "platform/socket.hpp"
#include "quorel/records.h"

namespace quorel {

class TCPIPComm final : public BaseComm {
public:
    ~TCPIPComm() override { close(); }

    bool open(const TcpSettings& settings);
    /// Does not wait on a connection that the printer has closed.
    std::optional<uint8_t> read(platform::Milliseconds timeout) override;
    void flushInput() override { gSocket.discardInput(); }
    void push() override { gSocket.push(); }
    bool isHoldingOutput() const override { return gSocket.isHoldingOutput(); }

private:
    bool release() override { return gSocket.close() == 0; }
    size_t transmit(std::string_view bytes, Push push) override;

    platform::Socket gSocket;
};

}  // namespace quorel
