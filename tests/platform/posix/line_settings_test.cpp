// termios2 reads back any baud rate, 14400 and 28800 among them; it cannot be included together with <termios.h>.
#include <asm/termbits.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>
#include <optional>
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

// The rates that a terminal knows by a constant of its own; it takes any other as a number.
constexpr Meaning<int32_t, tcflag_t> classicRates[] = {
    {150, B150},   {300, B300},     {600, B600},     {1200, B1200},   {2400, B2400},     {4800, B4800},
    {9600, B9600}, {19200, B19200}, {38400, B38400}, {57600, B57600}, {115200, B115200}, {230400, B230400},
};

tcflag_t rateConstant(int32_t baud) {
    const auto* const classic = std::ranges::find(classicRates, baud, &Meaning<int32_t, tcflag_t>::setting);
    return classic != std::end(classicRates) ? classic->code : BOTHER;
}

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

/// What a terminal does with each kind of flow control. The start and stop characters are read only where the
/// terminal acts on them or the port sets them.
enum class Handshake { Off, On, Kept };
struct FlowMeaning {
    FlowControl flow;
    const char* name;
    Handshake rtsCts;
    tcflag_t inputFlow;
    std::optional<std::pair<cc_t, cc_t>> startAndStop;
};
constexpr FlowMeaning flows[] = {
    {FlowControl::None, "none", Handshake::Off, 0, std::nullopt},
    {FlowControl::Cts, "CTS", Handshake::On, 0, std::nullopt},
    {FlowControl::Hardware, "hardware", Handshake::On, 0, std::nullopt},
    {FlowControl::XonXoff, "XON/XOFF", Handshake::Off, IXON | IXOFF, std::pair(0x11, 0x13)},
    {FlowControl::Unchanged, "unchanged", Handshake::Kept, 0, std::pair(0xFF, 0xFF)},
};

std::string flowOf(bool rtsCts, tcflag_t inputFlow, std::optional<std::pair<cc_t, cc_t>> startAndStop) {
    std::string text = rtsCts ? "CRTSCTS" : "no CRTSCTS";
    text += (inputFlow & IXON) != 0 ? ", IXON" : "";
    text += (inputFlow & IXOFF) != 0 ? ", IXOFF" : "";
    if (startAndStop) {
        text += ", start " + std::to_string(startAndStop->first) + ", stop " + std::to_string(startAndStop->second);
    }
    return text;
}

/// A port on a pseudo-terminal, whose settings belong to the terminal, so that a descriptor of its own reads those
/// that the port was given.
class LineSettingsTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(port.open(server.comName()), 0u);
        terminal = open(serialDevicePath(server.comName()).c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(terminal, 0);
    }
    void TearDown() override { close(terminal); }

    /// What the terminal holds after the port was given `settings`.
    std::optional<termios2> held(const LineSettings& settings) {
        termios2 line{};
        if (port.configure(settings) != 0 || ioctl(terminal, TCGETS2, &line) != 0) {
            return std::nullopt;
        }
        return line;
    }

    EchoDevice echo;
    const sim::Server server{echo, sim::Link::Serial};
    SerialPort port;
    int terminal = -1;
};

TEST_F(LineSettingsTest, PortEndsUpWithTheCharacterFormatAsked) {
    const std::vector<std::string> wrong = wrongFormats([&](const LineSettings& settings) -> std::string {
        const tcflag_t meant = meaningOf(parities, settings.parity) | meaningOf(stopBitCounts, settings.stopBits) |
                               meaningOf(characterSizes, settings.dataBits);
        const std::optional<termios2> line = held(settings);
        if (!line) {
            return "not set";
        }
        const std::string given = heldFlags(line->c_cflag);
        return given == heldFlags(meant) ? "" : given + " for " + heldFlags(meant);
    });
    EXPECT_THAT(wrong, testing::IsEmpty());
}

TEST_F(LineSettingsTest, PortEndsUpWithTheSpeedAsked) {
    std::vector<std::string> wrong;
    for (const int32_t baud : offeredRates) {
        const std::optional<termios2> line = held({.baud = baud});
        if (!line) {
            wrong.push_back(std::to_string(baud) + ": not set");
        } else if ((line->c_cflag & CBAUD) != rateConstant(baud) || line->c_ospeed != static_cast<speed_t>(baud) ||
                   line->c_ispeed != static_cast<speed_t>(baud)) {
            wrong.push_back(std::to_string(baud) + ": constant " + std::to_string(line->c_cflag & CBAUD) + ", out " +
                            std::to_string(line->c_ospeed) + ", in " + std::to_string(line->c_ispeed));
        }
    }
    EXPECT_THAT(wrong, testing::IsEmpty());
}

// Each kind of flow control is given after a port that had the RTS/CTS handshake and after one that had not, since
// "unchanged" keeps it.
TEST_F(LineSettingsTest, PortEndsUpWithTheFlowControlAsked) {
    std::vector<std::string> wrong;
    for (const bool handshakeBefore : {false, true}) {
        for (const auto& [flow, name, rtsCts, inputFlow, startAndStop] : flows) {
            const std::string when = std::string(name) + (handshakeBefore ? " after CTS: " : " after none: ");
            const FlowControl before = handshakeBefore ? FlowControl::Cts : FlowControl::None;
            const std::optional<termios2> line =
                held({.flowControl = before}) ? held({.flowControl = flow}) : std::nullopt;
            if (!line) {
                wrong.push_back(when + "not set");
                continue;
            }
            const bool meantHandshake = rtsCts == Handshake::Kept ? handshakeBefore : rtsCts == Handshake::On;
            const std::string meant = flowOf(meantHandshake, inputFlow, startAndStop);
            const auto heldStartAndStop =
                startAndStop ? std::optional(std::pair(line->c_cc[VSTART], line->c_cc[VSTOP])) : std::nullopt;
            const std::string given =
                flowOf((line->c_cflag & CRTSCTS) != 0, line->c_iflag & (IXON | IXOFF), heldStartAndStop);
            if (given != meant) {
                wrong.push_back(when + given + " for " + meant);
            }
        }
    }
    EXPECT_THAT(wrong, testing::IsEmpty());
}

}  // namespace
}  // namespace platform
