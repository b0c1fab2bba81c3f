// How the one link to the device is to be opened and used. The settings survive every close.
#pragma once

#include <cstdint>
#include <string>

#include "platform/serial_port.hpp"

namespace morw::legacy {

enum class LinkKind : int32_t { Serial = 0, Multiplexer = 1, Tcp = 2 };

enum class LinkMode : int32_t {
    Direct = 0,
    /// The answers to ESC commands come wrapped in multiplexer packets.
    MuxPackets = 1,
    /// As `Direct`, but the device is identified with text frames.
    StxFrames = 2,
};

/// How a line multiplexer is told which device to connect.
enum class MultiplexerMode : int32_t { None = 0, ModemLines = 1, AddressByte = 2, AddressCommand = 3 };

using platform::Parity;

/// The settings as they are when the library is loaded.
struct LinkSettings {
    LinkKind kind = LinkKind::Serial;
    LinkMode mode = LinkMode::Direct;
    uint8_t portNumber = 1;
    int32_t baudRate = 9600;
    Parity parity = Parity::Even;
    int32_t readTimeoutSec = 3;
    int32_t writeTimeoutSec = 3;
    bool ctsFlowControl = true;
    bool bufferedSerialWrite = true;
    std::string hostName;
    int32_t tcpPort = 0;
    int32_t netTimeoutSec = 0;
    MultiplexerMode multiplexerMode = MultiplexerMode::None;
    uint8_t deviceAddress = 1;
    bool networkAdapterInUse = false;
    int32_t adapterBaudRate = 0;
    bool keepPortOpen = false;
};

inline LinkSettings linkSettings;

inline LinkKind& LegacyLinkKind = linkSettings.kind;
inline LinkMode& LegacyLinkMode = linkSettings.mode;
inline uint8_t& LegacyPortNumber = linkSettings.portNumber;
inline int32_t& LegacyBaudRate = linkSettings.baudRate;
inline Parity& LegacyParityMode = linkSettings.parity;
inline int32_t& LegacyReadTimeoutSec = linkSettings.readTimeoutSec;
inline int32_t& LegacyWriteTimeoutSec = linkSettings.writeTimeoutSec;
/// Turned on for good by a device that raises CTS when its port is opened.
inline bool& LegacyCtsFlowControl = linkSettings.ctsFlowControl;
/// One write for a run of bytes, in place of one for each byte.
inline bool& BufferedSerialWrite = linkSettings.bufferedSerialWrite;
/// Rewritten as a dotted address when the link is opened.
inline std::string& LegacyHostName = linkSettings.hostName;
inline int32_t& LegacyTcpPort = linkSettings.tcpPort;
/// The longest wait for each byte over TCP and through the multiplexer.
inline int32_t& LegacyNetTimeoutSec = linkSettings.netTimeoutSec;
/// What a connection takes for a network time-out below 1 s.
inline constexpr int32_t defaultNetTimeoutSec = 10;
inline MultiplexerMode& LegacyMultiplexerMode = linkSettings.multiplexerMode;
/// The channel of the device behind a multiplexer or a network adapter.
inline uint8_t& LegacyDeviceAddress = linkSettings.deviceAddress;
/// The serial line goes through a network-to-serial adapter.
inline bool& NetworkAdapterInUse = linkSettings.networkAdapterInUse;
/// The baud rate of the device behind the multiplexer.
inline int32_t& AdapterBaudRate = linkSettings.adapterBaudRate;
/// The host has asked that an open link stay open, whatever the other settings become.
inline bool& KeepPortOpen = linkSettings.keepPortOpen;

inline bool isSerialLink() {
    return LegacyLinkKind == LinkKind::Serial || LegacyLinkKind == LinkKind::Multiplexer;
}

inline void resetLinkSettings() {
    linkSettings = {};
}

}  // namespace morw::legacy
