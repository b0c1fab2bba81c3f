// Opens, purges and closes the one link to the device, as the link settings describe it.
#pragma once

#include <cstdint>
#include <string>

#include "legacy/engine/link_settings.hpp"
#include "platform/system_error.hpp"

namespace morw::legacy {

inline bool LegacyLinkOpen = false;

/// Where a link leads: a COM port, or a TCP address and port, and the channel that a multiplexer or a network adapter
/// selected on the serial line. Links that differ may reach different devices; a link opened again at the same address
/// may reach the same one.
struct LinkAddress {
    bool tcp = false;
    uint8_t portNumber = 0;
    /// The dotted address, and the port that the connection uses.
    std::string host;
    uint16_t tcpPort = 0;
    /// 0 where nothing selects one.
    uint8_t channel = 0;

    bool operator==(const LinkAddress&) const = default;
};
/// The address of the link opened last, which stays after it closes.
inline LinkAddress OpenedLinkAddress;

/// The bytes of the byte protocol that the serial link has received since it was last opened, closed or purged.
inline uint32_t ReceivedByteCount = 0;

/// Set by every open: an adapter has yet to be told the baud rate of its device.
inline bool AdapterBaudSwitchPending = false;

/// Closes an open link and opens it anew; with `KeepPortOpen`, an open link is used as it is. `LegacyLinkOpen` tells
/// the outcome. A serial port that cannot be opened leaves no code in `LegacyErrorByte`; the other failures do.
void OpenLegacyLink();
inline void ReopenLegacyLink() {
    OpenLegacyLink();
}

/// Closes whatever was opened, unless `KeepPortOpen` is set.
void CloseLegacyLink();

/// Discards what waits in a serial port's buffers; what the export `CzyscPortSzeregowy` does.
platform::SystemError purgeLegacyLink();

/// Opens a COM port with even parity; 0 is success.
platform::SystemError OpenSerialLink(uint8_t port, int32_t baud, int32_t writeTimeoutSec, int32_t readTimeoutSec);

/// Makes a multiplexer or a network adapter connect the line to the device at `LegacyDeviceAddress`.
void SelectMultiplexerChannel();

// Each applies one of the settings to the open line.
void applyBaudRate();
void applyParityMode();
void applyFlowControl();

void switchDtr(bool on);
/// Also lets the line settle.
void switchRts(bool on);

/// Does nothing for 0 or less.
void SleepMs(int32_t milliseconds);

/// Forgets the link; closing it is the business of the ports' and the socket's own resets.
void resetLinkControl();

}  // namespace morw::legacy
