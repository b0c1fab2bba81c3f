// The table of serial ports and the operations on the one in use.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/serial_port.hpp"

namespace morw::legacy {

using platform::SystemError;

/// How a port is to be configured.
struct PortSettings {
    /// As the platform names ports: "COM3".
    std::string deviceName;
    uint8_t portNumber = 0;
    /// Output waits for CTS.
    bool ctsFlow = false;
    int32_t baud = 0;
    platform::Parity parity = platform::Parity::None;
    platform::StopBits stopBits = platform::StopBits::One;
    uint8_t byteSize = 8;
    int32_t writeTimeoutSec = 0;
    int32_t readTimeoutSec = 0;
};

struct PortDescriptor {
    platform::SerialPort handle;
    PortSettings settings;
    /// The time-outs in force. With 0 a read takes only what has arrived, and a write has no limit.
    platform::Milliseconds writeTimeout{0};
    platform::Milliseconds readTimeout{0};
};

inline std::array<PortDescriptor, 255> LegacyPortTable;

/// The last serial transfer failed; `LegacyLineFlags` may say why.
inline bool LegacyTransferFailed = false;

/// What the open operations give for a port that does not exist or is in use.
inline constexpr SystemError cannotOpenPort = 1;

/// Opens and configures COM`portNumber` with eight data bits and one stop bit, and raises the priority of the process.
/// A device that raises CTS gets CTS flow control. 0 is success; after a failure the port is closed.
SystemError OpenComPort(uint8_t portNumber, int32_t baud, int32_t writeTimeoutSec, int32_t readTimeoutSec,
                        platform::Parity parity);
/// The same for LPT`portNumber`, always with even parity and CTS flow control.
SystemError OpenLptPort(uint8_t portNumber, int32_t baud, int32_t writeTimeoutSec, int32_t readTimeoutSec);
/// Opens the port without configuring it.
SystemError OpenSerialDevice(PortSettings settings);
/// Applies the descriptor's settings, its time-outs among them.
SystemError ConfigureSerialPort();
SystemError CloseSerialPort();
/// Discards what waits to be sent and what has been received.
SystemError PurgeSerialPort();
/// Whether COM`portNumber` can be opened now.
bool ProbeComPort(uint8_t portNumber);

// Both purge the port and configure it anew.
bool SetSerialParity(platform::Parity parity);
bool SetSerialBaud(int32_t baud);
/// Takes effect at the next configuration.
void SetPortFlowControl(bool cts);
/// Holds until the next configuration. False when no port is open.
bool SetSerialTimeouts(uint32_t writeMs, uint32_t readMs);

// Each transfer sets `LegacyLineFlags` anew.
bool WriteByte(uint8_t byte);
bool WriteBuffer(std::string_view bytes);
std::optional<uint8_t> ReadByte();
/// Waits until the output has left the port and the last byte has had time to reach the device.
bool FlushSerialPort();

// These report through `LegacyTransferFailed`.
void SendSerialByte(uint8_t byte);
/// Waits up to four read time-outs for a byte.
uint8_t OdbierzZPortuSzeregowego();
bool FlushLegacyPort();

/// The bits of `GetModemStatus`.
namespace modem {
inline constexpr uint8_t clearToSend = 0x10;
inline constexpr uint8_t dataSetReady = 0x20;
inline constexpr uint8_t ring = 0x40;
inline constexpr uint8_t carrierDetect = 0x80;
}  // namespace modem

/// 0 when the lines cannot be read.
uint8_t GetModemStatus();
inline bool IsCtsOn() {
    return (GetModemStatus() & modem::clearToSend) != 0;
}

bool SetDtr();
bool ClearDtr();
bool SetRts();
bool ClearRts();

/// The time that a multiplexer needs to follow a change of the modem lines.
inline constexpr platform::Milliseconds lineSettleTime{50};

/// Sets DTR and RTS to the pattern of channel 1 to 4 and lets them settle. False, at once, for any other channel.
bool selectLineChannel(uint8_t channel);

uint8_t currentPortSlot();
/// An index beyond the table is ignored.
void setCurrentPortSlot(uint8_t slot);
/// Null for a slot whose port is not open; the next two then give 0.
platform::SerialPort* handleOfSlot(uint8_t slot);
uint8_t portNumberOfSlot(uint8_t slot);
int32_t baudOfSlot(uint8_t slot);
/// The wait after opening and configuring a port, until the port is closed.
void setPortSettleDelay(uint8_t milliseconds);

void resetSerialPorts();

}  // namespace morw::legacy
