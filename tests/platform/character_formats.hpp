// Every character format and speed that a serial port can be asked for, to compare with what the system was given.
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/serial_port.hpp"

namespace platform {

/// What a setting means to the system.
template <typename Setting, typename Code>
struct Meaning {
    Setting setting;
    Code code;
};

template <typename Setting, typename Code, size_t count>
Code meaningOf(const Meaning<Setting, Code> (&table)[count], Setting setting) {
    return std::ranges::find(table, setting, &Meaning<Setting, Code>::setting)->code;
}

/// The rates that devices and hosts use.
constexpr int32_t offeredRates[] = {150,   300,   600,   1200,  2400,  4800,   9600,
                                    14400, 19200, 28800, 38400, 57600, 115200, 230400};

/// Each combination of parity, stop bits and size, named, with what `fault` finds wrong with the line that it gives;
/// a combination for which `fault` finds nothing is left out.
template <typename Fault>
std::vector<std::string> wrongFormats(Fault fault) {
    constexpr std::pair<Parity, const char*> parities[] = {
        {Parity::None, "no parity"},   {Parity::Odd, "odd parity"},     {Parity::Even, "even parity"},
        {Parity::Mark, "mark parity"}, {Parity::Space, "space parity"},
    };
    constexpr std::pair<StopBits, const char*> stopBitCounts[] = {
        {StopBits::One, "1 stop bit"},
        {StopBits::OneAndHalf, "1.5 stop bits"},
        {StopBits::Two, "2 stop bits"},
    };
    constexpr uint8_t sizes[] = {5, 6, 7, 8};
    std::vector<std::string> wrong;
    for (const auto& [parity, parityName] : parities) {
        for (const auto& [stopBits, stopBitsName] : stopBitCounts) {
            for (const uint8_t size : sizes) {
                const LineSettings settings{.dataBits = size, .parity = parity, .stopBits = stopBits};
                if (const std::string found = fault(settings); !found.empty()) {
                    wrong.push_back(std::string(parityName) + ", " + stopBitsName + ", " + std::to_string(size) +
                                    " data bits: " + found);
                }
            }
        }
    }
    return wrong;
}

}  // namespace platform
