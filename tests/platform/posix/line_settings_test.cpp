#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "devices/server.hpp"
#include "platform/echo_device.hpp"
#include "platform/serial_port.hpp"

namespace platform {
namespace {

template <typename Setting>
struct Meaning {
    Setting setting;
    const char* name;
    tcflag_t flags;
};

// What each setting means to a terminal. Stick parity sends a mark for PARODD and a space without it. A terminal knows
// one stop bit or two; on characters of five bits, a UART sends one and a half for two.
constexpr Meaning<Parity> parities[] = {
    {Parity::None, "no parity", 0},
    {Parity::Odd, "odd parity", PARENB | PARODD},
    {Parity::Even, "even parity", PARENB},
    {Parity::Mark, "mark parity", PARENB | CMSPAR | PARODD},
    {Parity::Space, "space parity", PARENB | CMSPAR},
};
constexpr Meaning<StopBits> stopBitCounts[] = {
    {StopBits::One, "1 stop bit", 0},
    {StopBits::OneAndHalf, "1.5 stop bits", CSTOPB},
    {StopBits::Two, "2 stop bits", CSTOPB},
};
constexpr Meaning<uint8_t> characterSizes[] = {
    {5, "5 data bits", CS5},
    {6, "6 data bits", CS6},
    {7, "7 data bits", CS7},
    {8, "8 data bits", CS8},
};

// A pseudo-terminal makes every character eight bits without a parity bit, whatever it is told: of the character's
// format it keeps only the kind of parity and the stop bits, and so the character size and whether a parity bit is
// sent at all (none against even) cannot be read back from it.
constexpr std::pair<tcflag_t, const char*> heldByPseudoTerminal[] = {
    {PARODD, "PARODD"},
    {CMSPAR, "CMSPAR"},
    {CSTOPB, "CSTOPB"},
};

std::string heldFlags(tcflag_t flags) {
    std::string names;
    for (const auto& [flag, name] : heldByPseudoTerminal) {
        if ((flags & flag) != 0) {
            names += names.empty() ? name : std::string(" | ") + name;
        }
    }
    return names.empty() ? "none" : names;
}

TEST(Posix, PortEndsUpWithTheCharacterFormatAsked) {
    EchoDevice echo;
    const sim::Server server(echo, sim::Link::Serial);
    SerialPort port;
    ASSERT_EQ(port.open(server.comName()), 0u);
    // The settings belong to the terminal, so that a descriptor of its own reads those that the port was given.
    const int terminal = open(serialDevicePath(server.comName()).c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(terminal, 0);
    std::vector<std::string> wrong;
    for (const auto& parity : parities) {
        for (const auto& stopBits : stopBitCounts) {
            for (const auto& size : characterSizes) {
                const std::string asked = std::string(parity.name) + ", " + stopBits.name + ", " + size.name;
                const LineSettings settings{
                    .dataBits = size.setting, .parity = parity.setting, .stopBits = stopBits.setting};
                const tcflag_t meant = parity.flags | stopBits.flags | size.flags;
                termios line{};
                if (port.configure(settings) != 0 || tcgetattr(terminal, &line) != 0) {
                    wrong.push_back(asked + ": not set");
                } else if (heldFlags(line.c_cflag) != heldFlags(meant)) {
                    wrong.push_back(asked + ": " + heldFlags(line.c_cflag) + " for " + heldFlags(meant));
                }
            }
        }
    }
    close(terminal);
    EXPECT_THAT(wrong, testing::IsEmpty());
}

}  // namespace
}  // namespace platform
