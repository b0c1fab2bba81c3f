/*
 * Holds the connection to a networked device and turns the outcomes of socket calls into error
 * codes. A successful open takes one use of the system's network layer and keeps it until the link
 * is closed or reset. Sending and receiving work on the same slot, whose receive time-out is set
 * at opening and applies to each byte.
 */
#include "legacy/engine/tcp_link.hpp"

#include <array>
#include <limits>
#include <utility>

#include "legacy/engine/error_cells.hpp"
#include "legacy/engine/link_settings.hpp"

namespace morw::legacy {
namespace {

using Input = platform::Socket::Input;

struct SocketSlot {
    platform::Socket socket;
    SocketKind kind = SocketKind::Tcp;
    std::chrono::seconds receiveTimeout{0};
};

std::array<SocketSlot, 256> LegacySocketTable;
constexpr size_t CurrentSocketSlot = 1;

// The functions below reach the table only through here, so they all share slot 1.
SocketSlot& current() {
    return LegacySocketTable[CurrentSocketSlot];
}

// Gives false so that a caller can store the code and fail in one expression.
bool fail(uint8_t code) {
    storeFirstError(code);
    return false;
}

// On failure the socket may be left open; `OpenTcpLink` closes it.
bool connect(platform::Socket& socket, SocketKind kind, std::string& host, uint16_t port,
             std::chrono::seconds patience) {
    if ((kind != SocketKind::Tcp && kind != SocketKind::Udp) || socket.open(kind) != 0) {
        return fail(MORWICK_E_SOCKET);
    }
    std::optional<std::string> address = platform::resolveHost(host);
    if (!address) {
        return fail(MORWICK_E_UNKNOWN_HOST);
    }
    // From here on the caller's text is the address, even if the connection then fails.
    host = std::move(*address);
    return socket.connect(host, port, patience) == 0 || fail(MORWICK_E_SOCKET);
}

Input awaitByte(SocketSlot& slot, uint8_t& byte) {
    // With a time-out of 0 no byte is taken, not even one that is waiting.
    if (slot.receiveTimeout == std::chrono::seconds::zero()) {
        return Input::TimedOut;
    }
    if (slot.socket.hasReadAhead()) {
        return slot.socket.receiveByte(byte, {});  // most bytes: not worth a look at the clock
    }
    // The clock starts before the receive, so a peer that closes after 2 of 5 seconds leaves 3 to
    // sleep.
    const platform::Deadline deadline(slot.receiveTimeout);
    const Input input = slot.socket.receiveByte(byte, slot.receiveTimeout);
    // A connection that the peer has closed or reset looks to the host like a device that does not answer.
    if (input == Input::Closed || (input == Input::Failed && slot.kind == SocketKind::Tcp && slot.socket.isOpen())) {
        platform::sleep(deadline.remaining());
        return Input::TimedOut;
    }
    // A failure that gets here came from a UDP socket or from one no longer open, and is reported
    // as `MORWICK_E_SOCKET`.
    return input;
}

}  // namespace

bool NetStartup() {
    // The system's layer is started for the first use only. A use beyond 255 is refused, as the
    // count would wrap to 0.
    if (NetUseCount == std::numeric_limits<uint8_t>::max() || (NetUseCount == 0 && !platform::startNetwork())) {
        return false;
    }
    ++NetUseCount;
    return true;
}

void NetCleanup() {
    if (NetUseCount != 0 && --NetUseCount == 0) {
        platform::stopNetwork();
    }
}

bool OpenTcpLink(SocketKind kind, std::string& host, int32_t port, uint32_t timeoutSec) {
    if (!NetStartup()) {
        return fail(MORWICK_E_SOCKET);
    }
    SocketSlot& slot = current();
    const std::chrono::seconds timeout(timeoutSec);
    // For 0 the connection gets the default patience, while the slot keeps 0 as its receive
    // time-out.
    const std::chrono::seconds patience = timeoutSec == 0 ? std::chrono::seconds(defaultNetTimeoutSec) : timeout;
    if (!connect(slot.socket, kind, host, static_cast<uint16_t>(port), patience)) {
        // Gives back the socket and the use of the network taken above.
        slot.socket.close();
        NetCleanup();
        return false;
    }
    slot.kind = kind;
    slot.receiveTimeout = timeout;
    return true;
}

bool CloseTcpLink() {
    const bool closed = current().socket.close() == 0;
    // The use is given back even when the socket reports a failure on closing.
    NetCleanup();
    return closed || fail(MORWICK_E_SOCKET);
}

bool TcpSend(std::string_view bytes, platform::Socket::Push push) {
    platform::Socket& socket = current().socket;
    if (!socket.isOpen()) {
        return fail(MORWICK_E_SOCKET);
    }
    return socket.send(bytes, push) == 0 || fail(MORWICK_E_TCP_SEND);
}

void pushTcpOutput() {
    current().socket.push();
}

bool isTcpOutputHeld() {
    return current().socket.isHoldingOutput();
}

std::optional<uint8_t> TcpReceiveByte() {
    uint8_t byte = 0;
    const Input input = awaitByte(current(), byte);
    if (input == Input::Byte) {
        return byte;
    }
    fail(input == Input::TimedOut ? MORWICK_E_TCP_TIMEOUT : MORWICK_E_SOCKET);
    return std::nullopt;
}

void discardTcpInput() {
    current().socket.discardInput();
}

void resetTcpLink() {
    current().socket.close();
    current().receiveTimeout = {};
    while (NetUseCount != 0) {
        NetCleanup();
    }
}

}  // namespace morw::legacy
