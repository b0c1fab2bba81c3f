// The lines that a server can put a device on.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "devices/device.hpp"
#include "platform/clock.hpp"

namespace sim {

/// The device never waits for the driver to read: what the line has no room for waits here, and leaves as the driver
/// makes room. Only `wait` may run beside the other calls.
class Line : public Wire {
public:
    virtual ~Line() = default;

    /// The TCP port, or the number of the COM port.
    virtual int number() const = 0;
    /// Waits a short real time for something to deliver, or, while output waits, for room for it.
    virtual void wait(platform::Milliseconds limit) = 0;
    /// How long bytes can be on their way without either end seeing them: none, where what one end has written is
    /// there for the other to read as soon as the write returns.
    virtual platform::Milliseconds latency() const = 0;

    void send(std::string_view bytes) final;
    /// Sends what waited and now has room, or hands the device some of what has arrived, without waiting. False when
    /// there was nothing to do.
    bool deliver(Device& device);
    /// Whether output still waits for the driver to make room.
    bool sending() const { return sending_; }

protected:
    /// Sends what fits without waiting; gives the count.
    virtual size_t transmit(std::string_view bytes) = 0;
    /// Hands the device some of what has arrived, without waiting. False when there was nothing.
    virtual bool receive(Device& device) = 0;

private:
    bool sendWaiting();

    std::string waiting_;
    std::atomic<bool> sending_ = false;
};

/// Listens on a loopback address (port 0: any free one) and serves one connection at a time.
std::unique_ptr<Line> makeTcpLine(uint16_t port, const char* host = "127.0.0.1");

/// A pseudo-terminal that the drivers reach as a COM port.
std::unique_ptr<Line> makeSerialLine();

}  // namespace sim
