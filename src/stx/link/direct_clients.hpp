// The clients that reach a device without the engine: over TCP and over a serial port.
//
// Both work on the caller's thread. A wait that outlasts the time-out closes the connection. Failures are thrown as
// `boost::system::system_error`.
#pragma once

#include <memory>

#include "stx/link/client.hpp"
#include "stx/link/connection_params.hpp"

namespace morw::ecr {

class TcpClient final : public Client {
public:
    /// Opens nothing.
    explicit TcpClient(const data::TcpParams& params);
    ~TcpClient() override;

    /// Returns all that had arrived when the ETX was seen, cut before the first zero byte.
    stx::Buffer query(const stx::Buffer& request) override;
    /// False when the device refuses or cannot be reached in time; throws when its address cannot be resolved.
    bool connect() override;
    void disconnect() override;
    bool isConnected() const override;

private:
    class Connection;

    data::TcpParams params_;
    std::unique_ptr<Connection> connection_;
};

class UsbClient final : public Client {
public:
    /// Opens nothing.
    explicit UsbClient(const data::UsbParams& params);
    ~UsbClient() override;

    /// Returns all that had arrived when the ETX was seen. The time-out does not bound the sending.
    stx::Buffer query(const stx::Buffer& request) override;
    /// Opens the port with 8 data bits, no parity, one stop bit and no flow control, or throws.
    bool connect() override;
    void disconnect() override;
    bool isConnected() const override;

private:
    class Connection;

    data::UsbParams params_;
    std::unique_ptr<Connection> connection_;
};

}  // namespace morw::ecr
