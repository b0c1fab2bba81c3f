// Serves a simulated device on loopback TCP or on a serial line, from a thread of its own.
#pragma once

#include <atomic>
#include <iosfwd>
#include <mutex>
#include <string>
#include <thread>

#include "devices/device.hpp"
#include "devices/line.hpp"

namespace sim {

enum class Link { Tcp, Serial };

/// A line that settles more slowly is too slow for a test that settles it thousands of times, such as a fault sweep.
inline constexpr platform::Milliseconds slowestLineForSweeps{50};

std::ostream& operator<<(std::ostream& out, Link link);

/// The device runs only while bytes arrive, so a test may script it between two calls of the driver. Before looking
/// at a device that was sent something it does not answer, call `settle`.
class Server final : private Device {
public:
    static constexpr const char* address = "127.0.0.1";

    /// `tcpPort` 0 takes any free port. A TCP server listens at `host`, an address of the loopback network.
    Server(Device& device, Link link, uint16_t tcpPort = 0, const char* host = address);
    ~Server() override;

    Link link() const { return link_; }
    int tcpPort() const { return line_->number(); }
    const char* host() const { return host_; }
    int comPort() const { return line_->number(); }
    std::string comName() const { return "COM" + std::to_string(comPort()); }
    /// How long bytes can be on their way without either end seeing them; `settle` waits that long.
    platform::Milliseconds latency() const { return line_->latency(); }

    /// Returns when the device has dealt with everything that the driver has written to the line. The threaded serial
    /// transport's writer has written all that it was given once the connection is closed.
    void settle();
    /// Every byte received since the last call, after settling.
    std::string takeReceived();
    /// The TCP connections accepted so far, after settling.
    int connectionCount();

    /// Sends unasked, and returns when the bytes have reached the driver's end, but for those that the line had no
    /// room for: they follow as the driver reads.
    void send(std::string_view bytes);
    void hangUp();

    /// Lets the device of every living server deal with all that has arrived. True when no line still holds output
    /// that waits for room: then nothing more comes to the driver until it sends, once `longestLatency` has passed.
    static bool deliverAll();
    static platform::Milliseconds longestLatency();

private:
    void receive(std::string_view bytes, Wire& wire) override;
    void connected() override;
    /// True when the line holds no output that waits for room.
    bool deliver();
    void awaitLine() const;

    Device& device_;
    Link link_;
    const char* host_;
    std::unique_ptr<Line> line_;
    std::mutex mutex_;
    std::string received_;
    int connectionCount_ = 0;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

}  // namespace sim
