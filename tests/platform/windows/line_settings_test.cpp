#include <windows.h>

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/character_formats.hpp"
#include "platform/serial_port.hpp"
#include "platform/windows/device_control_block.hpp"

namespace platform {
namespace {

// What each setting means to the device control block, which holds the number of data bits itself.
constexpr Meaning<Parity, BYTE> parities[] = {
    {Parity::None, NOPARITY},   {Parity::Odd, ODDPARITY},     {Parity::Even, EVENPARITY},
    {Parity::Mark, MARKPARITY}, {Parity::Space, SPACEPARITY},
};
constexpr Meaning<StopBits, BYTE> stopBitCounts[] = {
    {StopBits::One, ONESTOPBIT},
    {StopBits::OneAndHalf, ONE5STOPBITS},
    {StopBits::Two, TWOSTOPBITS},
};

std::string format(BYTE parity, BYTE stopBits, BYTE size) {
    return "parity " + std::to_string(parity) + ", stop bits " + std::to_string(stopBits) + ", size " +
           std::to_string(size);
}

// The block that a port is given, not the one that it gives back: under Wine a COM port is a pseudo-terminal, and Wine
// reads the block back from the terminal's settings, which keep neither the character size nor whether a parity bit
// is sent (see the POSIX test). Wine then reports 8 data bits, two stop bits for one and a half, no parity for even,
// and no parity value at all for odd, mark and space.
TEST(Windows, PortIsGivenTheCharacterFormatAsked) {
    const std::vector<std::string> wrong = wrongFormats([](const LineSettings& settings) {
        DCB line{.DCBlength = sizeof(DCB)};
        describeLine(line, settings);
        const std::string given = format(line.Parity, line.StopBits, line.ByteSize);
        const std::string meant = format(meaningOf(parities, settings.parity),
                                         meaningOf(stopBitCounts, settings.stopBits), settings.dataBits);
        return given == meant ? std::string() : given + " for " + meant;
    });
    EXPECT_THAT(wrong, testing::IsEmpty());
}

}  // namespace
}  // namespace platform
