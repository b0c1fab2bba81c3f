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

    void listenOn(uint16_t port);
    void connectTo(uint16_t port);

    int number() const override { return port_; }
    void wait(platform::Milliseconds limit) override;
    bool deliver(Device& device) override;
    platform::Milliseconds latency() const override;
    void send(std::string_view bytes) override;
    void hangUp() override;

protected:
    /// What has arrived on the connection; closes it when the peer has.
    std::string receive();

private:
    using Handle = platform::native::SocketHandle;

    void adopt(Handle connection);

    Handle listener_ = platform::native::noSocket;
    std::atomic<Handle> connection_ = platform::native::noSocket;
    int port_ = 0;
};

}  // namespace sim
