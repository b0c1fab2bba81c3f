#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "devices/server.hpp"
#include "platform/character_formats.hpp"
#include "platform/echo_device.hpp"
#include "platform/serial_port.hpp"

namespace platform {
namespace {

// What each setting means to a terminal. Stick parity sends a mark for PARODD and a space without it. A terminal knows
// one stop bit or two; on characters of five bits, a UART sends one and a half for two.
constexpr Meaning<Parity, tcflag_t> parities[] = {
    {Parity::None, 0},
    {Parity::Odd, PARENB | PARODD},
    {Parity::Even, PARENB},
    {Parity::Mark, PARENB | CMSPAR | PARODD},
    {Parity::Space, PARENB | CMSPAR},
};
constexpr Meaning<StopBits, tcflag_t> stopBitCounts[] = {
    {StopBits::One, 0},
    {StopBits::OneAndHalf, CSTOPB},
    {StopBits::Two, CSTOPB},
};
constexpr Meaning<uint8_t, tcflag_t> characterSizes[] = {{5, CS5}, {6, CS6}, {7, CS7}, {8, CS8}};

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
    const std::vector<std::string> wrong = wrongFormats([&](const LineSettings& settings) -> std::string {
        const tcflag_t meant = meaningOf(parities, settings.parity) | meaningOf(stopBitCounts, settings.stopBits) |
                               meaningOf(characterSizes, settings.dataBits);
        termios line{};
        if (port.configure(settings) != 0 || tcgetattr(terminal, &line) != 0) {
            return "not set";
        }
        const std::string held = heldFlags(line.c_cflag);
        return held == heldFlags(meant) ? "" : held + " for " + heldFlags(meant);
    });
    close(terminal);
    EXPECT_THAT(wrong, testing::IsEmpty());
}

}  // namespace
}  // namespace platform
