/*
 * Connects to the bridge at the port that the environment gives, takes the COM number from its
 * first byte, and then carries serial data as a TcpLine.
 */
#include <cstdlib>
#include <stdexcept>

#include "devices/tcp_line.hpp"

namespace sim {
namespace {

using namespace std::chrono_literals;

/// A pseudo-terminal of the machine that runs Wine, reached through the bridge of scripts/wine-run.
class BridgedLine final : public TcpLine {
public:
    BridgedLine() {
        const char* const bridgePort = std::getenv("SERIAL_BRIDGE_PORT");
        if (bridgePort == nullptr) {
            throw std::runtime_error("serial lines need the bridge of scripts/wine-run");
        }
        connectTo(static_cast<uint16_t>(std::stoi(bridgePort)));
        // The socket no longer blocks, so without this wait arrived could return nothing and at(0)
        // would throw.
        wait(30s);
        comPort_ = static_cast<uint8_t>(arrived().at(0));
    }

    int number() const override { return comPort_; }
    platform::Milliseconds latency() const override { return 300ms; }
    // The bridge connection stays open until the base destructor closes it.
    void hangUp() override {}

private:
    int comPort_;
};

}  // namespace

std::unique_ptr<Line> makeSerialLine() {
    return std::make_unique<BridgedLine>();
}

}  // namespace sim
