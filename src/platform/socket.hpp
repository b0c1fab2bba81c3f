// IPv4 sockets, TCP and UDP, connected to one peer.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.hpp"
#include "platform/system_error.hpp"

namespace platform {

/// Starts the system's socket layer. Each start that succeeded is ended by one `stopNetwork`.
bool startNetwork();
void stopNetwork();

/// The dotted address of a host given by name or by address.
std::optional<std::string> resolveHost(const std::string& host);

/// On a closed socket every operation fails.
class Socket {
public:
    enum class Kind { Tcp, Udp };

    enum class Input {
        Byte,
        TimedOut,
        Closed,  ///< by the peer; told at once, and again at every later call
        Failed,
    };

    Socket();
    ~Socket();

    /// Makes the socket, closing any that was open.
    SystemError open(Kind kind);
    /// `address` is in dotted decimal; names are not resolved. Gives up when the peer has not taken the connection
    /// within `patience`, and leaves the socket unconnected then, so that a late answer cannot connect it after all.
    SystemError connect(const std::string& address, uint16_t port, Milliseconds patience);
    SystemError close();
    bool isOpen() const { return native_ != nullptr; }

    /// When the bytes of a send leave.
    enum class Push {
        Now,
        /// With those of the next send, so that both leave in one piece; or before the socket waits for input, or at
        /// `push`. Where the system cannot keep bytes back, and on a datagram socket, they leave at once.
        WithNext,
    };

    /// Sends all the bytes, without gathering unless `push` asks for it; with `Push::Now` and no bytes, sends what is
    /// kept back. Gives up when the peer takes nothing for `patience`, and fails at once when a read has found the
    /// connection closed by the peer. A send that fails keeps nothing back.
    SystemError send(std::string_view bytes, Push push = Push::Now, Milliseconds patience = std::chrono::seconds(10));
    /// Sends what `Push::WithNext` keeps back.
    void push();
    bool isHoldingOutput() const;
    /// Returns as soon as a byte is there. A time-out of 0 takes only what has already arrived.
    Input receiveByte(uint8_t& byte, Milliseconds timeout);
    /// Whether `receiveByte` has a byte at hand, so that it will not ask the system.
    bool hasReadAhead() const;
    /// Drops what has arrived, without waiting.
    void discardInput();

private:
    struct Native;
    std::unique_ptr<Native> native_;
};

}  // namespace platform
