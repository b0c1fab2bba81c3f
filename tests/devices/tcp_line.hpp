// A line on a loopback TCP connection.
#pragma once

#include <atomic>

#include "devices/line.hpp"
#include "native_socket.hpp"

namespace sim {

class TcpLine : public Line {
public:
    TcpLine();
    ~TcpLine() override;

    void listenOn(uint16_t port, const char* host);
    void connectTo(uint16_t port);

    int number() const override { return port_; }
    void wait(platform::Milliseconds limit) override;
    platform::Milliseconds latency() const override;
    void hangUp() override;

protected:
    size_t transmit(std::string_view bytes) override;
    bool receive(Device& device) override;
    /// What has arrived on the connection; closes it when the peer has.
    std::string arrived();

private:
    using Handle = platform::native::SocketHandle;

    void adopt(Handle connection);

    Handle listener_ = platform::native::noSocket;
    std::atomic<Handle> connection_ = platform::native::noSocket;
    int port_ = 0;
};

}  // namespace sim
