// A plain loopback TCP client: the wire without a driver.
#pragma once

#include "native_socket.hpp"
#include "responder.hpp"

namespace bench {

class BareExchange {
public:
    explicit BareExchange(int tcpPort);
    ~BareExchange();
    BareExchange(const BareExchange&) = delete;
    BareExchange& operator=(const BareExchange&) = delete;

    /// Writes each request and waits for the whole of its answer. False when the connection fails.
    bool exchange(const Conversation& conversation);

private:
    bool writeAll(std::string_view bytes);
    bool readExactly(size_t count);

    platform::native::SocketHandle socket_;
    std::string buffer_;
};

}  // namespace bench
