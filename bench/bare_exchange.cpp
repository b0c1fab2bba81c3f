/*
 * Replays recorded turns over one TCP connection to the loopback address, opened by the
 * constructor and closed by the destructor. Each turn writes its request, then reads as many bytes
 * as the recorded answer holds. The content that comes back is not compared.
 */
#include "bare_exchange.hpp"

#include <stdexcept>

#include "native_socket.hpp"

namespace bench {

using namespace platform::native;

BareExchange::BareExchange(int tcpPort) : socket_(makeSocket(SOCK_STREAM)) {
    const int on = 1;
    // Without this, a small request could wait for the acknowledgement of earlier data.
    setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(tcpPort))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // The destructor does not run when the constructor throws.
        closeSocket(socket_);
        throw std::runtime_error("cannot connect to port " + std::to_string(tcpPort));
    }
}

BareExchange::~BareExchange() {
    closeSocket(socket_);
}

bool BareExchange::exchange(const Conversation& conversation) {
    for (const Turn& turn : conversation) {
        if (!writeAll(turn.request) || !readExactly(turn.answer.size())) {
            return false;
        }
    }
    return true;
}

bool BareExchange::writeAll(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = send(socket_, bytes.data(), bytes.size(), sendFlags);
        if (count <= 0) {
            return false;
        }
        // `send` may take only part: after 3 of 10 bytes the loop goes on with the other 7.
        bytes.remove_prefix(static_cast<size_t>(count));
    }
    return true;
}

bool BareExchange::readExactly(size_t count) {
    buffer_.resize(count);
    for (size_t done = 0; done < count;) {
        const ssize_t read = recv(socket_, buffer_.data() + done, count - done, 0);
        if (read <= 0) {
            return false;
        }
        done += static_cast<size_t>(read);
    }
    return true;
}

}  // namespace bench
