#include "legacy/files/batch/port_line.hpp"

#include <algorithm>
#include <utility>

#include "legacy/engine/error_cells.hpp"
#include "legacy/engine/link_settings.hpp"
#include "legacy/files/exchange/line_fields.hpp"
#include "legacy/files/exchange/line_reader.hpp"
#include "legacy/files/numbers/number_forms.hpp"
#include "morwick/legacy.hpp"
#include "runtime/numbers.hpp"

namespace morw::legacy {
namespace {

constexpr int32_t highestBaudRate = 115200;

/// What the number after "MUX" stands for. After "STX" the mode is `StxFrames` and there is no parity.
struct Wiring {
    LinkMode mode;
    LinkKind kind;
    MultiplexerMode multiplexer;
    Parity parity;
    /// Where the addresses start at 0, any other address is a channel of a network adapter.
    uint8_t lowestAddress;
    uint8_t highestAddress;
    bool carriesStx;
};

constexpr Wiring wirings[] = {
    {LinkMode::Direct, LinkKind::Serial, MultiplexerMode::None, Parity::Even, 0, 1, true},
    {LinkMode::Direct, LinkKind::Serial, MultiplexerMode::ModemLines, Parity::Even, 0, 4, true},
    {LinkMode::MuxPackets, LinkKind::Multiplexer, MultiplexerMode::ModemLines, Parity::None, 1, 8, true},
    {LinkMode::Direct, LinkKind::Serial, MultiplexerMode::AddressCommand, Parity::Even, 1, 8, true},
    {LinkMode::Direct, LinkKind::Serial, MultiplexerMode::AddressByte, Parity::Even, 1, 8, true},
    {LinkMode::MuxPackets, LinkKind::Tcp, MultiplexerMode::ModemLines, Parity::Even, 1, 4, false},
    {LinkMode::Direct, LinkKind::Tcp, MultiplexerMode::ModemLines, Parity::Even, 0, 4, true},
    {LinkMode::MuxPackets, LinkKind::Serial, MultiplexerMode::ModemLines, Parity::Even, 1, 4, false},
    {LinkMode::MuxPackets, LinkKind::Multiplexer, MultiplexerMode::AddressByte, Parity::None, 1, 16, false},
};
/// Any higher number; no address is in its range.
constexpr Wiring unknownWiring{LinkMode::Direct, LinkKind::Serial, MultiplexerMode::None, Parity::Even, 1, 0, true};

/// The 3 of "com3".
std::optional<uint8_t> numberAfter(std::string_view word, std::string_view field) {
    if (!field.starts_with(word) || !alg::isInteger(field.substr(word.size()))) {
        return std::nullopt;
    }
    const int32_t number = *alg::leadingInteger(field.substr(word.size()));
    return std::in_range<uint8_t>(number) ? std::optional(static_cast<uint8_t>(number)) : std::nullopt;
}

bool takePort(std::string_view field) {
    const uint8_t port = numberAfter("com", field).value_or(0);
    if (port != 0) {
        LegacyPortNumber = port;
    }
    return port != 0;
}

bool takeBaudRate(std::string_view field) {
    const uint32_t baudRate = readNumber<uint32_t>(field).value_or(0);
    if (baudRate == 0 || baudRate > highestBaudRate) {
        return false;
    }
    LegacyBaudRate = static_cast<int32_t>(baudRate);
    return true;
}

bool takeAddress(std::string_view field, const Wiring& wiring) {
    const std::optional<uint8_t> address = readNumber<uint8_t>(field);
    if (!address || *address < wiring.lowestAddress || *address > wiring.highestAddress) {
        return false;
    }
    NetworkAdapterInUse = wiring.lowestAddress == 0 && *address != 0;
    LegacyDeviceAddress = std::max<uint8_t>(*address, 1);
    return true;
}

bool takeWiring(std::string_view field, std::string_view addressField) {
    const bool stx = field.starts_with("stx");
    const std::optional<uint8_t> number = numberAfter(stx ? "stx" : "mux", field);
    if (!number) {
        return false;
    }
    const Wiring& wiring = *number < std::size(wirings) ? wirings[*number] : unknownWiring;
    if (stx) {
        LegacyCtsFlowControl = false;
        if (!wiring.carriesStx) {
            return false;
        }
    }
    LegacyLinkMode = stx ? LinkMode::StxFrames : wiring.mode;
    LegacyLinkKind = wiring.kind;
    LegacyMultiplexerMode = wiring.multiplexer;
    LegacyParityMode = stx ? Parity::None : wiring.parity;
    return takeAddress(addressField, wiring);
}

/// The line multiplexer has a speed and an address of its own; the entry's baud rate is that of the device behind it.
void talkToMultiplexerAt(int32_t baudRate) {
    constexpr uint8_t multiplexerAddress = 2;
    LegacyBaudRate = baudRate;
    LegacyDeviceAddress = multiplexerAddress;
}

bool baudRateIsOneOf(std::initializer_list<int32_t> baudRates) {
    return std::ranges::count(baudRates, LegacyBaudRate) > 0;
}

bool settlePacketBaudRates() {
    AdapterBaudRate = LegacyBaudRate;
    switch (LegacyLinkKind) {
        case LinkKind::Multiplexer:
            if (!baudRateIsOneOf({9600, 19200})) {
                return false;
            }
            talkToMultiplexerAt(57600);
            return true;
        case LinkKind::Tcp:
            return baudRateIsOneOf({9600, 19200, 28800, 38400, 57600, 115200});
        default:
            AdapterBaudRate = 9600;
            return true;
    }
}

bool settleBaudRates() {
    if (LegacyLinkMode == LinkMode::MuxPackets) {
        return settlePacketBaudRates();
    }
    if (LegacyLinkMode == LinkMode::StxFrames && LegacyLinkKind == LinkKind::Multiplexer) {
        talkToMultiplexerAt(highestBaudRate);
        LegacyCtsFlowControl = true;
    }
    return true;
}

std::optional<Parity> readParity(std::string_view letter) {
    constexpr std::string_view lettersByValue = "noems";
    const size_t value = lettersByValue.find(letter);
    return value != std::string_view::npos ? std::optional(static_cast<Parity>(value)) : std::nullopt;
}

/// An option is one character; one that is left out keeps its setting.
template <typename Setting>
bool takeOption(std::string_view field, std::optional<Setting> (*read)(std::string_view), Setting& setting) {
    const std::optional<Setting> value = field.size() == 1 ? read(field) : std::nullopt;
    setting = value.value_or(setting);
    return field.empty() || value.has_value();
}

bool takeEntry(const std::string& entry) {
    // Fields are taken with `NapisZawieraDana`, so that the run's report can point at the faulty one.
    std::string field;
    return NapisZawieraDana(entry, 2, field) && ParsePortLine(field) && NapisZawieraDana(entry, 3, field) &&
           readNumber<uint16_t>(field) && MakeDeviceIdentifierText(entry);
}

}  // namespace

bool ParsePortLine(std::string_view text) {
    std::string line(text);
    NormalizeConfigLine(line);
    const auto field = [&](size_t number) { return fieldOf(line, number, ':'); };
    return takePort(field(1)) && takeBaudRate(field(2)) && takeWiring(field(3), field(4)) && settleBaudRates() &&
           takeOption(field(5), readParity, LegacyParityMode) &&
           takeOption(field(6), readSwitch, LegacyCtsFlowControl) &&
           takeOption(field(7), readSwitch, BufferedSerialWrite);
}

void ReadPortConfigLine() {
    std::string entry;
    const MarkedLine found = readDataLine(PortConfigFileHandle, entry);
    if (found == MarkedLine::EndOfFile) {
        storeError(code::configIncomplete);
    } else if (found == MarkedLine::Found && takeEntry(entry)) {
        storeError(MORWICK_OK);
    } else {
        storeError(code::badPortConfiguration);
    }
}

bool MakeDeviceIdentifierText(const std::string& entry) {
    if (std::string identifier; NapisZawieraDana(entry, 4, identifier)) {
        DeviceIdentifierText = identifier + " (identyfikator z pliku " + PortConfigFileName + ')';
        return true;
    }
    DeviceIdentifierText = "Tavex (identyfikator domyslny)";
    return LegacyLinkMode == LinkMode::Direct || LegacyLinkMode == LinkMode::StxFrames;
}

void resetPortConfig() {
    PortConfigFileHandle = platform::file::noHandle;
    PortConfigFileName.clear();
    DeviceIdentifierText.clear();
}

}  // namespace morw::legacy
