// A serial port: line settings, transfers with time-outs, and the modem lines.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.hpp"
#include "platform/system_error.hpp"

namespace platform {

/// The values of both enumerations are those that hosts give. Any other value fails `configure`.
enum class Parity : uint8_t { None, Odd, Even, Mark, Space };
enum class StopBits : uint8_t { One, OneAndHalf, Two };

/// DTR and RTS are held off unless they take part in the handshake.
enum class FlowControl {
    None,
    Cts,        ///< output waits for CTS
    Hardware,   ///< CTS/RTS and DSR/DTR handshakes
    XonXoff,    ///< in both directions
    Unchanged,  ///< the port keeps its CTS flag (on Windows also DSR and XON/XOFF); 0xFF becomes XON and XOFF
};

struct LineSettings {
    int32_t baud = 9600;
    uint8_t dataBits = 8;
    Parity parity = Parity::None;
    StopBits stopBits = StopBits::One;
    FlowControl flowControl = FlowControl::None;
    /// A transfer fails on an overrun, parity or framing error, and `takeLineErrors` tells which (Windows only).
    bool failOnLineError = false;
};

struct LineErrors {
    bool overrun = false;
    bool parity = false;
    bool framing = false;
};

struct ModemLines {
    bool cts = false;
    bool dsr = false;
    bool ring = false;
    bool carrier = false;
};

/// The system's name for a port such as "COM3": \\.\COM3 on Windows; elsewhere $SERIAL_COM3, by default /dev/ttyS2.
/// Outside Windows a name that is neither COMn nor LPTn is a path, absolute or below /dev.
std::string serialDevicePath(std::string_view portName);

/// The port that the system itself gives this number: COMn on Windows; elsewhere COM(n+1), by default /dev/ttySn.
std::string numberedSerialDevicePath(uint32_t number);

/// One thread may read while another writes. On a closed port every operation fails.
class SerialPort {
public:
    /// What operations on a closed port give.
    static constexpr SystemError notOpen = 2;

    SerialPort();
    ~SerialPort();

    /// Opens the port of that name (see `serialDevicePath`) for this process alone, closing any that was open.
    SystemError open(std::string_view portName);
    SystemError close();
    bool isOpen() const { return native_ != nullptr; }

    SystemError configure(const LineSettings& settings);

    /// Returns as soon as a byte is there. A time-out of 0 takes only what has already arrived. What has arrived is
    /// taken from the system in blocks, and handed out from here a byte at a time.
    std::optional<uint8_t> readByte(Milliseconds timeout);
    /// The number of bytes written within the time-out; a time-out of 0 means no limit.
    size_t write(std::string_view bytes, Milliseconds timeout);
    /// The error of the last write that failed.
    SystemError writeError() const;
    /// The line errors that made a transfer fail since the last call.
    LineErrors takeLineErrors();

    /// Waits until everything written has left.
    bool drain();
    /// Drops what has arrived: what the system holds and what `readByte` has taken from it and not handed out.
    SystemError discardInput();
    /// Drops only the input that the system still holds, so it may run while another thread reads; what that thread
    /// has taken from the system already is still handed out to it.
    SystemError discardSystemInput();
    /// Spares a line without modem signals: on a pseudo-terminal it would drop bytes that count as sent.
    SystemError discardOutput();

    /// All low where they cannot be read.
    ModemLines modemLines() const;
    /// Both succeed on a line without modem signals.
    bool setDtr(bool on);
    bool setRts(bool on);

private:
    struct Native;
    std::unique_ptr<Native> native_;
};

}  // namespace platform
