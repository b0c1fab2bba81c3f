#include "platform/socket.hpp"

#include <utility>

#include "native_socket.hpp"
#include "platform/read_ahead.hpp"

namespace platform {

bool startNetwork() {
    return native::startSockets();
}

void stopNetwork() {
    native::stopSockets();
}

std::optional<std::string> resolveHost(const std::string& host) {
    const addrinfo wanted{.ai_family = AF_INET};
    addrinfo* found = nullptr;
    if (host.empty() || getaddrinfo(host.c_str(), nullptr, &wanted, &found) != 0) {
        return std::nullopt;
    }
    char dotted[INET_ADDRSTRLEN] = "";
    inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr, dotted, sizeof dotted);
    freeaddrinfo(found);
    return dotted;
}

struct Socket::Native {
    native::SocketHandle handle = native::noSocket;
    Kind kind = Kind::Tcp;
    ReadAhead input;
    /// Once the peer has closed a TCP connection, whatever is sent is lost.
    bool peerClosed = false;
    /// Sent, but kept back by the system for the next send.
    bool holdingOutput = false;

    bool make() {
        handle = native::makeSocket(kind == Kind::Tcp ? SOCK_STREAM : SOCK_DGRAM);
        if (handle == native::noSocket) {
            return false;
        }
        if (kind == Kind::Tcp) {
            const int on = 1;
            setsockopt(handle, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&on), sizeof on);
        }
        return true;
    }

    /// Left to itself, the system would go on asking the peer, and the connection could still come about.
    void abandonConnect() {
        native::closeSocket(handle);
        if (make()) {
            native::makeNonBlocking(handle);
        }
    }

    SystemError connectError() const {
        int error = 0;
        socklen_t size = sizeof error;
        const bool told = getsockopt(handle, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&error), &size) == 0;
        return told ? static_cast<SystemError>(error) : native::socketError();
    }

    SystemError sendAll(std::string_view bytes, int flags, Milliseconds patience) {
        while (!bytes.empty()) {
            const auto count = ::send(handle, bytes.data(), static_cast<int>(bytes.size()), flags);
            if (count >= 0) {
                bytes.remove_prefix(static_cast<size_t>(count));
            } else if (const SystemError error = native::socketError(); !native::meansTryAgain(error)) {
                return error;
            } else if (!native::waitWritable(handle, patience)) {
                return native::timedOut;
            }
        }
        return 0;
    }

    void push() {
        if (std::exchange(holdingOutput, false)) {
            native::pushKeptBack(handle);
        }
    }

    Input receiveWaiting() {
        const auto count = recv(handle, input.room().data(), static_cast<int>(input.room().size()), 0);
        input.filled(count > 0 ? static_cast<size_t>(count) : 0);
        if (count > 0) {
            return Input::Byte;
        }
        if (count == 0) {
            peerClosed = kind == Kind::Tcp;
            return peerClosed ? Input::Closed : Input::TimedOut;  // a datagram may be empty
        }
        return native::meansTryAgain(native::socketError()) ? Input::TimedOut : Input::Failed;
    }

    Input receive(Milliseconds timeout) {
        const Deadline deadline(timeout);
        const auto readable = [this](Milliseconds limit) { return native::waitReadable(handle, limit); };
        for (Milliseconds left = timeout; clock().await(left, readable);) {
            if (const Input result = receiveWaiting(); result != Input::TimedOut) {
                return result;
            }
            if (left = deadline.remaining(); left == Milliseconds::zero()) {
                break;
            }
        }
        return Input::TimedOut;
    }
};

Socket::Socket() = default;

Socket::~Socket() {
    close();
}

SystemError Socket::open(Kind kind) {
    close();
    auto native = std::make_unique<Native>();
    native->kind = kind;
    if (!native->make()) {
        return native::socketError();
    }
    native_ = std::move(native);
    return 0;
}

SystemError Socket::connect(const std::string& address, uint16_t port, Milliseconds patience) {
    if (!native_) {
        return native::notASocket;
    }
    sockaddr_in peer{.sin_family = AF_INET, .sin_port = htons(port)};
    peer.sin_addr.s_addr = inet_addr(address.c_str());
    // Without blocking, so that the wait is the caller's and not the system's.
    if (!native::makeNonBlocking(native_->handle)) {
        return native::socketError();
    }
    if (address.empty() || peer.sin_addr.s_addr == INADDR_NONE) {
        return native::badAddress;
    }
    if (::connect(native_->handle, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0) {
        return 0;
    }
    if (const SystemError error = native::socketError(); !native::meansUnderWay(error)) {
        return error;
    }
    const auto settled = [this](Milliseconds limit) { return native::waitConnected(native_->handle, limit); };
    if (!clock().await(patience, settled)) {
        native_->abandonConnect();
        return native::timedOut;
    }
    return native_->connectError();
}

SystemError Socket::close() {
    const auto native = std::move(native_);
    if (!native) {
        return native::notASocket;
    }
    return native::closeSocket(native->handle) ? 0 : native::socketError();
}

SystemError Socket::send(std::string_view bytes, Push push, Milliseconds patience) {
    if (!native_) {
        return native::notASocket;
    }
    if (bytes.empty()) {
        if (push == Push::Now) {
            native_->push();
        }
        return native_->peerClosed ? native::peerClosed : 0;
    }
    // A datagram that waited for the next one would carry both.
    const bool keepBack = push == Push::WithNext && native_->kind == Kind::Tcp && native::canKeepBack;
    const int flags = keepBack ? native::sendFlagsKeepingBack : native::sendFlags;
    const SystemError error = native_->peerClosed ? native::peerClosed : native_->sendAll(bytes, flags, patience);
    if (error != 0) {
        native::pushKeptBack(native_->handle);  // no send is to follow what this one or an earlier one kept back
    }
    // Bytes that leave at once take along those kept back.
    native_->holdingOutput = keepBack && error == 0;
    return error;
}

Socket::Input Socket::receiveByte(uint8_t& byte, Milliseconds timeout) {
    if (!native_) {
        return Input::Failed;
    }
    if (native_->input.empty()) {
        native_->push();  // the answer may be to the bytes kept back
        if (const Input result = native_->receive(timeout); result != Input::Byte) {
            return result;
        }
    }
    byte = native_->input.take();
    return Input::Byte;
}

void Socket::push() {
    if (native_) {
        native_->push();
    }
}

bool Socket::isHoldingOutput() const {
    return native_ && native_->holdingOutput;
}

bool Socket::hasReadAhead() const {
    return native_ && !native_->input.empty();
}

void Socket::discardInput() {
    // Bounded, so that a peer that never stops sending cannot hold the caller here.
    constexpr int mostReads = 1024;
    if (native_) {
        for (int reads = 0; reads < mostReads && native_->receiveWaiting() == Input::Byte; ++reads) {
        }
        native_->input.clear();
    }
}

}  // namespace platform
