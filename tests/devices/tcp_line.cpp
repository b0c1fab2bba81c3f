/*
 * One connection at a time is served, either accepted from a listener or made by connecting out.
 * Its handle is atomic: hanging up swaps it for noSocket, which the other methods read as having
 * no peer. Receiving passes on what has arrived and, once the connection is gone, accepts the
 * next. Sockets are made non-blocking during set-up, so idle time is spent in wait.
 */
#include "devices/tcp_line.hpp"

#include <stdexcept>

#include "platform/process.hpp"

namespace sim {
namespace {

using namespace platform::native;
using namespace std::chrono_literals;

sockaddr_in loopback(uint16_t port, const char* host = "127.0.0.1") {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
    address.sin_addr.s_addr = inet_addr(host);
    return address;
}

void switchOn(SocketHandle handle, int level, int option) {
    const int on = 1;
    setsockopt(handle, level, option, reinterpret_cast<const char*>(&on), sizeof on);
}

}  // namespace

TcpLine::TcpLine() {
    startSockets();
}

TcpLine::~TcpLine() {
    TcpLine::hangUp();
    if (listener_ != noSocket) {
        closeSocket(listener_);
    }
    stopSockets();
}

void TcpLine::listenOn(uint16_t port, const char* host) {
    listener_ = makeSocket(SOCK_STREAM);
    // A fixed port may still be held by old connections of an earlier run; port 0 gets a free one
    // anyway.
    if (port != 0) {
        switchOn(listener_, SOL_SOCKET, SO_REUSEADDR);
    }
    sockaddr_in address = loopback(port, host);
    socklen_t size = sizeof address;
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    // getsockname overwrites the address with the one really bound, which is how a request for
    // port 0 learns its number.
    if (bind(listener_, generic, size) != 0 || listen(listener_, SOMAXCONN) != 0 ||
        getsockname(listener_, generic, &size) != 0 || !makeNonBlocking(listener_)) {
        throw std::runtime_error("cannot listen on port " + std::to_string(port));
    }
    port_ = ntohs(address.sin_port);
}

void TcpLine::connectTo(uint16_t port) {
    const Handle connection = makeSocket(SOCK_STREAM);
    const sockaddr_in address = loopback(port);
    // Connects while the socket still blocks, so success or failure is known here; adopt makes it
    // non-blocking afterwards.
    if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        closeSocket(connection);
        throw std::runtime_error("cannot connect to port " + std::to_string(port));
    }
    adopt(connection);
}

void TcpLine::adopt(Handle connection) {
    // Small replies leave at once instead of being held back to be joined with later ones.
    switchOn(connection, IPPROTO_TCP, TCP_NODELAY);
    makeNonBlocking(connection);
    connection_ = connection;
}

void TcpLine::wait(platform::Milliseconds limit) {
    // One copy serves the whole call, since another thread may hang up between the test and the
    // wait.
    const Handle connection = connection_;
    if (connection == noSocket) {
        waitReadable(listener_, limit);
    } else if (sending()) {
        waitWritable(connection, limit);  // the driver reads what came before, and then sends
    } else {
        waitReadable(connection, limit);
    }
}

bool TcpLine::receive(Device& device) {
    if (connection_ != noSocket) {
        if (const std::string bytes = arrived(); !bytes.empty()) {
            device.receive(bytes, *this);
            return true;
        }
    }
    // Looked at again because arrived or the device itself may just have hung up. The next client
    // is then accepted in this same call.
    if (connection_ != noSocket) {
        return false;
    }
    const Handle accepted = accept(listener_, nullptr, nullptr);
    if (accepted != noSocket) {
        adopt(accepted);
        device.connected();
    }
    return accepted != noSocket;
}

std::string TcpLine::arrived() {
    char bytes[4096];
    const auto count = recv(connection_, bytes, sizeof bytes, 0);
    if (count > 0) {
        return {bytes, static_cast<size_t>(count)};
    }
    // A count of 0 means that the peer has closed; a negative one may only mean that nothing is
    // there yet. The qualified call closes the connection even where a derived class overrides
    // hangUp to do nothing.
    if (count == 0 || !meansTryAgain(socketError())) {
        TcpLine::hangUp();
    }
    return {};
}

// Loopback hands what is sent to the other end within the send; on Windows a socket's input can lag behind it.
platform::Milliseconds TcpLine::latency() const {
    return platform::runningSystem() == platform::System::Windows ? 20ms : 0ms;
}

// What is sent once the connection is gone is lost with it.
size_t TcpLine::transmit(std::string_view bytes) {
    const Handle connection = connection_;
    if (connection == noSocket) {
        return bytes.size();
    }
    const auto count = ::send(connection, bytes.data(), static_cast<int>(bytes.size()), sendFlags);
    if (count < 0 && !meansTryAgain(socketError())) {
        return bytes.size();
    }
    // May be less than was asked for, or 0 when the socket has no room at present.
    return count > 0 ? static_cast<size_t>(count) : 0;
}

void TcpLine::hangUp() {
    // The exchange lets just one caller get the handle, so hanging up twice closes it once.
    if (const Handle connection = connection_.exchange(noSocket); connection != noSocket) {
        // The shutdown is seen at once, even while another thread is waiting on the handle.
        constexpr int bothDirections = 2;
        shutdown(connection, bothDirections);
        closeSocket(connection);
    }
}

std::unique_ptr<Line> makeTcpLine(uint16_t port, const char* host) {
    auto line = std::make_unique<TcpLine>();
    line->listenOn(port, host);
    return line;
}

}  // namespace sim
