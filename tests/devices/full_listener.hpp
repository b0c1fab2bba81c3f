// Loopback ports that leave a client waiting: one takes no more connections, one reads nothing.
#pragma once

#include <memory>

namespace sim {

/// A listener whose queue of connections is full and never emptied, so that the system drops every further request
/// for a connection, as a firewall or a device switched off on a routed network does: a connect to it neither
/// succeeds nor fails, it waits.
class FullListener {
public:
    FullListener();
    ~FullListener();
    FullListener(const FullListener&) = delete;
    FullListener& operator=(const FullListener&) = delete;

    int port() const { return port_; }

    /// Empties the queue and takes back its own requests, so that the next request that comes is taken.
    void letIn();
    /// Accepts and closes the connections that wait in the queue; gives their number.
    int acceptWaiting();

private:
    struct Sockets;
    std::unique_ptr<Sockets> sockets_;
    int port_ = 0;
};

/// A listener that lets connections come about but never takes one, so that the system soon stops taking the bytes
/// sent on them, as it does for a device that hangs without closing the connection.
class DeafListener {
public:
    /// More than the system buffers on both ends of a connection, so that a send of this many bytes waits.
    static constexpr size_t moreThanBuffered = 32 << 20;

    DeafListener();
    ~DeafListener();
    DeafListener(const DeafListener&) = delete;
    DeafListener& operator=(const DeafListener&) = delete;

    int port() const { return port_; }

private:
    struct Socket;
    std::unique_ptr<Socket> socket_;
    int port_ = 0;
};

}  // namespace sim
