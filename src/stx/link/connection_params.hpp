// Where a direct client finds its device.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace morw::data {

/// A TCP connection. The time-out bounds each wait, for the connection, the sending and the answer, in seconds.
class TcpParams {
public:
    TcpParams(std::string ipAddr, int32_t port, int32_t timeout)
        : ipAddr_(std::move(ipAddr)), port_(port), timeout_(timeout) {}
    TcpParams(const TcpParams&) = default;
    /// Leaves the source with an empty address, port 0 and time-out 0.
    TcpParams(TcpParams&& source) noexcept
        : ipAddr_(std::exchange(source.ipAddr_, {})),
          port_(std::exchange(source.port_, 0)),
          timeout_(std::exchange(source.timeout_, 0)) {}
    TcpParams& operator=(const TcpParams&) = default;

    /// The device's host name or address.
    std::string ipAddr() const { return ipAddr_; }
    int32_t port() const { return port_; }
    int32_t timeout() const { return timeout_; }

    std::string toString() const {
        return "ipAddr = " + ipAddr_ + " | port = " + std::to_string(port_) +
               " | timeout = " + std::to_string(timeout_);
    }

private:
    std::string ipAddr_;
    int32_t port_;
    int32_t timeout_;
};

/// A serial port. The speed is in baud; the time-out bounds the wait for an answer, in seconds.
class UsbParams {
public:
    UsbParams(int32_t portNr, int32_t speed, int32_t timeout, int32_t fourth)
        : portNr_(portNr), speed_(speed), timeout_(timeout), fourth_(fourth) {}

    int32_t portNr() const { return portNr_; }
    int32_t speed() const { return speed_; }
    int32_t timeout() const { return timeout_; }
    /// Carried for the caller; no client reads it.
    int32_t fourth() const { return fourth_; }

    std::string toString() const {
        return "portNr = " + std::to_string(portNr_) + " | speed = " + std::to_string(speed_) +
               " | timeout = " + std::to_string(timeout_);
    }

private:
    int32_t portNr_;
    int32_t speed_;
    int32_t timeout_;
    int32_t fourth_;
};

}  // namespace morw::data
