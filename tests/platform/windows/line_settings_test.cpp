#include <windows.h>

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/serial_port.hpp"
#include "platform/windows/device_control_block.hpp"

namespace platform {
namespace {

template <typename Setting>
struct Meaning {
    Setting setting;
    const char* name;
    BYTE code;
};

// What each setting means to the device control block.
constexpr Meaning<Parity> parities[] = {
    {Parity::None, "no parity", NOPARITY},        {Parity::Odd, "odd parity", ODDPARITY},
    {Parity::Even, "even parity", EVENPARITY},    {Parity::Mark, "mark parity", MARKPARITY},
    {Parity::Space, "space parity", SPACEPARITY},
};
constexpr Meaning<StopBits> stopBitCounts[] = {
    {StopBits::One, "1 stop bit", ONESTOPBIT},
    {StopBits::OneAndHalf, "1.5 stop bits", ONE5STOPBITS},
    {StopBits::Two, "2 stop bits", TWOSTOPBITS},
};
// The block holds the number of data bits itself.
constexpr BYTE characterSizes[] = {5, 6, 7, 8};

std::string format(BYTE parity, BYTE stopBits, BYTE size) {
    return "parity " + std::to_string(parity) + ", stop bits " + std::to_string(stopBits) + ", size " +
           std::to_string(size);
}

// The block that a port is given, not the one that it gives back: under Wine a COM port is a pseudo-terminal, and Wine
// reads the block back from the terminal's settings, which keep neither the character size nor whether a parity bit
// is sent (see the POSIX test). Wine then reports 8 data bits, two stop bits for one and a half, no parity for even,
// and no parity value at all for odd, mark and space.
TEST(Windows, PortIsGivenTheCharacterFormatAsked) {
    std::vector<std::string> wrong;
    for (const auto& parity : parities) {
        for (const auto& stopBits : stopBitCounts) {
            for (const BYTE size : characterSizes) {
                const std::string asked =
                    std::string(parity.name) + ", " + stopBits.name + ", " + std::to_string(size) + " data bits";
                DCB line{.DCBlength = sizeof(DCB)};
                describeLine(line, {.dataBits = size, .parity = parity.setting, .stopBits = stopBits.setting});
                const std::string given = format(line.Parity, line.StopBits, line.ByteSize);
                if (const std::string meant = format(parity.code, stopBits.code, size); given != meant) {
                    wrong.push_back(asked + ": " + given + " for " + meant);
                }
            }
        }
    }
    EXPECT_THAT(wrong, testing::IsEmpty());
}

}  // namespace
}  // namespace platform
