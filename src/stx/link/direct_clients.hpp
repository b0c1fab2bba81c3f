// The clients that reach a device without the engine: over TCP and over a serial port.
//
// Both work on the caller's thread. A wait that outlasts the time-out closes the connection. Failures are thrown as
// `boost::system::system_error`.
#pragma once

#include <memory>

#include "stx/link/client.hpp"
#include "stx/link/connection_params.hpp"

namespace morw::ecr {

template <typename Params>
class DirectClient final : public Client {
public:
    /// Opens nothing.
    explicit DirectClient(const Params& params);
    ~DirectClient() override;

    /// Returns all that had arrived when the ETX was seen.
    stx::Buffer query(const stx::Buffer& request) override;
    bool connect() override;
    void disconnect() override;
    bool isConnected() const override;

private:
    struct Connection;

    Params params_;
    std::unique_ptr<Connection> connection_;
};

/// `connect` is false when the device refuses or cannot be reached in time, and throws when its address cannot be
/// resolved. An answer is cut before its first zero byte.
using TcpClient = DirectClient<data::TcpParams>;

/// `connect` opens the port with 8 data bits, no parity, one stop bit and no flow control, or throws. The time-out does
/// not bound the sending.
using UsbClient = DirectClient<data::UsbParams>;

extern template class DirectClient<data::TcpParams>;
extern template class DirectClient<data::UsbParams>;

}  // namespace morw::ecr
