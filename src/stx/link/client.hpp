// The byte pipe under a transport that talks to the device directly.
#pragma once

#include "stx/link/buffer.hpp"

namespace morw::ecr {

class Client {
public:
    virtual ~Client() = default;

    /// Sends one request frame and returns the bytes read until the ETX that ends the answer came; some may follow it.
    virtual stx::Buffer query(const stx::Buffer& request) = 0;
    /// Opens the connection; true when it is open.
    virtual bool connect() = 0;
    virtual void disconnect() = 0;
    virtual bool isConnected() const = 0;
};

}  // namespace morw::ecr
