#include <windows.h>

#include <string>
#include <utility>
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

TEST(Windows, PortIsGivenTheSpeedAsked) {
    std::vector<std::string> wrong;
    for (const int32_t baud : offeredRates) {
        DCB line{.DCBlength = sizeof(DCB)};
        describeLine(line, {.baud = baud});
        if (line.BaudRate != static_cast<DWORD>(baud)) {
            wrong.push_back(std::to_string(line.BaudRate) + " for " + std::to_string(baud));
        }
    }
    EXPECT_THAT(wrong, testing::IsEmpty());
}

/// A field of the block that a kind of flow control leaves as the port reported it.
constexpr int kept = -1;

/// What the device control block holds for each kind of flow control.
struct FlowMeaning {
    FlowControl flow;
    const char* name;
    int ctsFlow, dsrFlow, dsrSensitivity, dtrControl, rtsControl, xonXoffOut, xonXoffIn, xon, xoff;
};
constexpr FlowMeaning flows[] = {
    {FlowControl::None, "none", 0, 0, kept, DTR_CONTROL_DISABLE, RTS_CONTROL_DISABLE, 0, 0, kept, kept},
    {FlowControl::Cts, "CTS", 1, 0, kept, DTR_CONTROL_DISABLE, RTS_CONTROL_DISABLE, 0, 0, kept, kept},
    {FlowControl::Hardware, "hardware", 1, 1, 1, DTR_CONTROL_HANDSHAKE, RTS_CONTROL_HANDSHAKE, 0, 0, kept, kept},
    {FlowControl::XonXoff, "XON/XOFF", 0, 0, 0, DTR_CONTROL_DISABLE, RTS_CONTROL_DISABLE, 1, 1, 0x11, 0x13},
    {FlowControl::Unchanged, "unchanged", kept, kept, kept, DTR_CONTROL_DISABLE, RTS_CONTROL_DISABLE, kept, kept, 0xFF,
     0xFF},
};

std::string flowFields(int ctsFlow, int dsrFlow, int dsrSensitivity, int dtrControl, int rtsControl, int xonXoffOut,
                       int xonXoffIn, int xon, int xoff) {
    return "CTS " + std::to_string(ctsFlow) + ", DSR " + std::to_string(dsrFlow) + ", DSR sensitivity " +
           std::to_string(dsrSensitivity) + ", DTR " + std::to_string(dtrControl) + ", RTS " +
           std::to_string(rtsControl) + ", XON/XOFF out " + std::to_string(xonXoffOut) + " in " +
           std::to_string(xonXoffIn) + ", characters " + std::to_string(xon) + " " + std::to_string(xoff);
}

std::string flowFields(const DCB& line) {
    return flowFields(line.fOutxCtsFlow, line.fOutxDsrFlow, line.fDsrSensitivity, line.fDtrControl, line.fRtsControl,
                      line.fOutX, line.fInX, static_cast<uint8_t>(line.XonChar), static_cast<uint8_t>(line.XoffChar));
}

/// Two blocks as a port may report them: every flow control on, and every one off, with DTR and RTS simply raised.
DCB reported(bool flowOn) {
    DCB line{.DCBlength = sizeof(DCB)};
    line.fOutxCtsFlow = line.fOutxDsrFlow = line.fDsrSensitivity = line.fOutX = line.fInX = flowOn;
    line.fDtrControl = DTR_CONTROL_ENABLE;
    line.fRtsControl = RTS_CONTROL_ENABLE;
    line.XonChar = flowOn ? 1 : 2;
    line.XoffChar = flowOn ? 3 : 4;
    return line;
}

TEST(Windows, PortIsGivenTheFlowControlAsked) {
    std::vector<std::string> wrong;
    for (const bool flowOn : {false, true}) {
        const DCB before = reported(flowOn);
        const auto keep = [](int meant, int held) { return meant == kept ? held : meant; };
        for (const auto& row : flows) {
            DCB line = before;
            describeLine(line, {.flowControl = row.flow});
            const std::string meant =
                flowFields(keep(row.ctsFlow, before.fOutxCtsFlow), keep(row.dsrFlow, before.fOutxDsrFlow),
                           keep(row.dsrSensitivity, before.fDsrSensitivity), row.dtrControl, row.rtsControl,
                           keep(row.xonXoffOut, before.fOutX), keep(row.xonXoffIn, before.fInX),
                           keep(row.xon, before.XonChar), keep(row.xoff, before.XoffChar));
            if (const std::string given = flowFields(line); given != meant) {
                wrong.push_back(std::string(row.name) + (flowOn ? " after all on: " : " after all off: ") + given +
                                " for " + meant);
            }
        }
    }
    EXPECT_THAT(wrong, testing::IsEmpty());
}

// A port that aborts on line errors reports overruns, parity and framing errors; one that does not keeps its own.
TEST(Windows, PortChecksParityAndAbortsOnLineErrorsOnlyWhenAsked) {
    for (const bool reportedOn : {false, true}) {
        for (const bool failOnLineError : {false, true}) {
            DCB line{.DCBlength = sizeof(DCB)};
            line.fParity = line.fAbortOnError = reportedOn;
            describeLine(line, {.failOnLineError = failOnLineError});
            const bool meant = failOnLineError || reportedOn;
            EXPECT_EQ(std::pair(line.fParity != 0, line.fAbortOnError != 0), std::pair(meant, meant))
                << reportedOn << failOnLineError;
        }
    }
}

}  // namespace
}  // namespace platform
