#include "online_driver/transport/tcpip_comm.hpp"

#include <algorithm>
#include <string>

#include "online_driver/record_fields.hpp"

namespace quorel {

bool TCPIPComm::open(const TcpSettings& settings) {
    log.write("Open port");
    if (const platform::SystemError error = gSocket.open(platform::Socket::Kind::Tcp); error != 0) {
        log.write("Socket failed with error: " + std::to_string(error));
        return false;
    }
    log.write("TCP Port Open OK");
    const std::string host(fieldText(settings.host));
    const auto patience = std::max(platform::Milliseconds(settings.replyTimeoutMs), shortestWait);
    if (gSocket.connect(host, static_cast<uint16_t>(settings.port), patience) != 0) {
        return false;
    }
    log.write("Params: hostname:" + host + " port: " + std::to_string(settings.port));
    return true;
}

std::optional<uint8_t> TCPIPComm::read(platform::Milliseconds timeout) {
    uint8_t byte = 0;
    return gSocket.receiveByte(byte, timeout) == platform::Socket::Input::Byte ? std::optional(byte) : std::nullopt;
}

size_t TCPIPComm::transmit(std::string_view bytes, Push push) {
    if (const platform::SystemError error = gSocket.send(bytes, push); error != 0) {
        log.write("tcp write error " + std::to_string(error));
        return 0;
    }
    return bytes.size();
}

}  // namespace quorel
