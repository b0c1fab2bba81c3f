// What every simulated device is to the line that it is served on.
#pragma once

#include <string_view>

namespace sim {

/// The device's end of a line.
class Wire {
public:
    virtual void send(std::string_view bytes) = 0;
    /// TCP: closes the connection, and the driver may connect again. A serial line cannot tell; it just stays silent.
    virtual void hangUp() = 0;

protected:
    ~Wire() = default;
};

class Device {
public:
    virtual ~Device() = default;

    /// Bytes from the driver, in pieces of any size.
    virtual void receive(std::string_view bytes, Wire& wire) = 0;
    /// A new TCP connection begins: half a request from the last one is to be forgotten.
    virtual void connected() {}
};

}  // namespace sim
