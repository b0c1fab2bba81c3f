#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "devices/line.hpp"
#include "platform/posix/poll.hpp"

namespace sim {
namespace {

using namespace std::chrono_literals;

std::string variableOf(int comPort) {
    return "SERIAL_COM" + std::to_string(comPort);
}

/// A pseudo-terminal, named to the drivers by a SERIAL_COM variable.
class PseudoTerminal final : public Line {
public:
    PseudoTerminal() : farEnd_(posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC)) {
        if (farEnd_ < 0 || grantpt(farEnd_) != 0 || unlockpt(farEnd_) != 0) {
            throw std::runtime_error("cannot make a pseudo-terminal");
        }
        // Held open, so that the line outlasts the driver's closing and opening it.
        const std::string path = ptsname(farEnd_);
        terminal_ = open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        termios raw{};
        tcgetattr(terminal_, &raw);
        cfmakeraw(&raw);
        tcsetattr(terminal_, TCSANOW, &raw);

        while (std::getenv(variableOf(comPort_).c_str()) != nullptr) {
            ++comPort_;
        }
        setenv(variableOf(comPort_).c_str(), path.c_str(), 1);
    }

    ~PseudoTerminal() override {
        unsetenv(variableOf(comPort_).c_str());
        close(terminal_);
        close(farEnd_);
    }

    int number() const override { return comPort_; }
    void wait(platform::Milliseconds limit) override {
        platform::pollDescriptor(farEnd_, sending() ? POLLIN | POLLOUT : POLLIN, limit);
    }
    // A read or a poll of either end takes in what the other end has written, even what the kernel still holds.
    platform::Milliseconds latency() const override { return 0ms; }
    void hangUp() override {}

protected:
    size_t transmit(std::string_view bytes) override {
        const ssize_t count = write(farEnd_, bytes.data(), bytes.size());
        return count > 0 ? static_cast<size_t>(count) : 0;
    }

    bool receive(Device& device) override {
        char bytes[4096];
        const ssize_t count = read(farEnd_, bytes, sizeof bytes);
        if (count > 0) {
            device.receive({bytes, static_cast<size_t>(count)}, *this);
        }
        return count > 0;
    }

private:
    int farEnd_;
    int terminal_ = -1;
    int comPort_ = 100;
};

}  // namespace

std::unique_ptr<Line> makeSerialLine() {
    return std::make_unique<PseudoTerminal>();
}

}  // namespace sim
