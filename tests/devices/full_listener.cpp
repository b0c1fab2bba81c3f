#include "devices/full_listener.hpp"

#include <stdexcept>
#include <vector>

#include "native_socket.hpp"

namespace sim {
namespace {

using namespace platform::native;
using namespace std::chrono_literals;

// The shortest queue that the system keeps, and enough connections to fill any queue that it keeps for that.
constexpr int shortestQueue = 1;
constexpr size_t mostFillers = 64;
// Far longer than a connection on loopback takes, even under Wine on a busy machine.
constexpr platform::Milliseconds loopbackConnectTime = 500ms;

sockaddr_in loopback(uint16_t port) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

/// False when the system left the request waiting.
bool connectsAtOnce(SocketHandle connection, uint16_t port) {
    const sockaddr_in address = loopback(port);
    makeNonBlocking(connection);
    return connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ||
           waitConnected(connection, loopbackConnectTime);
}

/// Gives the port that the system chose.
int listenOnLoopback(SocketHandle listener, int queue) {
    sockaddr_in address = loopback(0);
    socklen_t size = sizeof address;
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener, generic, size) != 0 || listen(listener, queue) != 0 ||
        getsockname(listener, generic, &size) != 0 || !makeNonBlocking(listener)) {
        throw std::runtime_error("cannot listen on loopback");
    }
    return ntohs(address.sin_port);
}

}  // namespace

struct FullListener::Sockets {
    ~Sockets() {
        closeFillers();
        closeSocket(listener);
        stopSockets();
    }

    void closeFillers() {
        for (const SocketHandle filler : fillers) {
            closeSocket(filler);
        }
        fillers.clear();
    }

    bool started = startSockets();
    SocketHandle listener = makeSocket(SOCK_STREAM);
    /// Connections that fill the queue, the last of them the first request that the system left waiting.
    std::vector<SocketHandle> fillers;
};

FullListener::FullListener() : sockets_(std::make_unique<Sockets>()) {
    port_ = listenOnLoopback(sockets_->listener, shortestQueue);
    std::vector<SocketHandle>& fillers = sockets_->fillers;
    while (fillers.size() < mostFillers) {
        fillers.push_back(makeSocket(SOCK_STREAM));
        if (!connectsAtOnce(fillers.back(), static_cast<uint16_t>(port_))) {
            return;
        }
    }
    throw std::runtime_error("the system takes every connection on loopback");
}

FullListener::~FullListener() = default;

void FullListener::letIn() {
    sockets_->closeFillers();
    acceptWaiting();
}

int FullListener::acceptWaiting() {
    int count = 0;
    for (SocketHandle accepted; (accepted = accept(sockets_->listener, nullptr, nullptr)) != noSocket; ++count) {
        closeSocket(accepted);
    }
    return count;
}

struct DeafListener::Socket {
    ~Socket() {
        closeSocket(listener);
        stopSockets();
    }

    bool started = startSockets();
    SocketHandle listener = makeSocket(SOCK_STREAM);
};

DeafListener::DeafListener() : socket_(std::make_unique<Socket>()) {
    constexpr int queue = 4;
    port_ = listenOnLoopback(socket_->listener, queue);
}

DeafListener::~DeafListener() = default;

}  // namespace sim
