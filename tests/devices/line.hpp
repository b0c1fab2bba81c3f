// The lines that a server can put a device on.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "devices/device.hpp"
#include "platform/clock.hpp"

namespace sim {

class Line : public Wire {
public:
    virtual ~Line() = default;

    /// The TCP port, or the number of the COM port.
    virtual int number() const = 0;
    /// Waits a short real time for something to deliver. The only call that may run beside the others.
    virtual void wait(platform::Milliseconds limit) = 0;
    /// Hands the device some of what has arrived, without waiting. False when there was nothing.
    virtual bool deliver(Device& device) = 0;
    /// How long bytes can be on their way without either end seeing them.
    virtual platform::Milliseconds latency() const = 0;
};

/// Listens on loopback (port 0: any free one) and serves one connection at a time.
std::unique_ptr<Line> makeTcpLine(uint16_t port);

/// A pseudo-terminal that the drivers reach as a COM port.
std::unique_ptr<Line> makeSerialLine();

}  // namespace sim
