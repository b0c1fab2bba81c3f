#include "legacy/engine/serial_ports.hpp"

#include <utility>

#include "legacy/engine/engine_log.hpp"
#include "legacy/engine/error_cells.hpp"
#include "legacy/engine/link_settings.hpp"
#include "legacy/engine/number_set.hpp"
#include "platform/process.hpp"

namespace morw::legacy {
namespace {

using platform::Milliseconds;

constexpr uint8_t usualSlot = 1;
constexpr uint8_t usualSettleDelayMs = 50;
constexpr int32_t readRepeats = 3;

/// How many milliseconds the last byte takes on the line, by baud rate; one at any other rate.
constexpr NumberRule<int32_t> flushWaits[] = {
    {{300}, 64}, {{600}, 32}, {{1200}, 16}, {{2400}, 8}, {{4800}, 4}, {{9600, 14400}, 2},
};

struct ChannelLines {
    bool dtr;
    bool rts;
};

/// The modem lines that select channel 1 to 4 of a multiplexer.
constexpr ChannelLines channelLines[] = {{false, true}, {true, true}, {false, false}, {true, false}};

uint8_t CurrentPortSlot = usualSlot;
uint8_t PortSettleDelayMs = usualSettleDelayMs;

PortDescriptor& current() {
    return LegacyPortTable[CurrentPortSlot];
}

void letPortSettle() {
    platform::sleep(Milliseconds(PortSettleDelayMs));
}

std::string comName(uint8_t portNumber) {
    return "COM" + std::to_string(portNumber);
}

/// A port that stayed open would be locked until the host ends.
SystemError configureOrClose() {
    const SystemError error = ConfigureSerialPort();
    if (error != 0) {
        CloseSerialPort();
    }
    return error;
}

bool reconfigure() {
    PurgeSerialPort();
    letPortSettle();
    return ConfigureSerialPort() == 0;
}

bool noteTransfer(bool succeeded) {
    LegacyLineFlags = succeeded ? platform::LineErrors() : current().handle.takeLineErrors();
    return succeeded;
}

}  // namespace

SystemError OpenComPort(uint8_t portNumber, int32_t baud, int32_t writeTimeoutSec, int32_t readTimeoutSec,
                        Parity parity) {
    const SystemError error = OpenSerialDevice({.deviceName = comName(portNumber),
                                                .portNumber = portNumber,
                                                .ctsFlow = LegacyCtsFlowControl,
                                                .baud = baud,
                                                .parity = parity,
                                                .writeTimeoutSec = writeTimeoutSec,
                                                .readTimeoutSec = readTimeoutSec});
    if (error != 0) {
        return error;
    }
    platform::raiseProcessPriority();
    if (IsCtsOn()) {
        LegacyCtsFlowControl = true;
        SetPortFlowControl(true);
    }
    return configureOrClose();
}

SystemError OpenLptPort(uint8_t portNumber, int32_t baud, int32_t writeTimeoutSec, int32_t readTimeoutSec) {
    const SystemError error = OpenSerialDevice({.deviceName = "LPT" + std::to_string(portNumber),
                                                .portNumber = portNumber,
                                                .ctsFlow = true,
                                                .baud = baud,
                                                .parity = Parity::Even,
                                                .writeTimeoutSec = writeTimeoutSec,
                                                .readTimeoutSec = readTimeoutSec});
    return error != 0 ? error : configureOrClose();
}

SystemError OpenSerialDevice(PortSettings settings) {
    PortDescriptor& port = current();
    port.settings = std::move(settings);
    if (port.handle.open(port.settings.deviceName) != 0) {
        return cannotOpenPort;
    }
    letPortSettle();
    return 0;
}

SystemError ConfigureSerialPort() {
    PortDescriptor& port = current();
    const PortSettings& settings = port.settings;
    const SystemError error = port.handle.configure({
        .baud = settings.baud,
        .dataBits = settings.byteSize,
        .parity = settings.parity,
        .stopBits = settings.stopBits,
        .flowControl = settings.ctsFlow ? platform::FlowControl::Cts : platform::FlowControl::None,
        .failOnLineError = true,
    });
    if (error == 0) {
        port.writeTimeout = std::chrono::seconds(settings.writeTimeoutSec);
        port.readTimeout = std::chrono::seconds(settings.readTimeoutSec);
        letPortSettle();
    }
    return error;
}

SystemError CloseSerialPort() {
    PortSettleDelayMs = usualSettleDelayMs;
    return current().handle.close();
}

SystemError PurgeSerialPort() {
    platform::SerialPort& port = current().handle;
    const SystemError error = port.discardOutput();
    return error != 0 ? error : port.discardInput();
}

bool ProbeComPort(uint8_t portNumber) {
    return platform::SerialPort().open(comName(portNumber)) == 0;
}

bool SetSerialParity(Parity parity) {
    current().settings.parity = parity;
    return reconfigure();
}

bool SetSerialBaud(int32_t baud) {
    current().settings.baud = baud;
    return reconfigure();
}

void SetPortFlowControl(bool cts) {
    current().settings.ctsFlow = cts;
}

bool SetSerialTimeouts(uint32_t writeMs, uint32_t readMs) {
    PortDescriptor& port = current();
    if (!port.handle.isOpen()) {
        return false;
    }
    port.writeTimeout = Milliseconds(writeMs);
    port.readTimeout = Milliseconds(readMs);
    return true;
}

bool WriteByte(uint8_t byte) {
    return WriteBuffer(asText({&byte, 1}));
}

bool WriteBuffer(std::string_view bytes) {
    PortDescriptor& port = current();
    return noteTransfer(port.handle.write(bytes, port.writeTimeout) == bytes.size());
}

std::optional<uint8_t> ReadByte() {
    PortDescriptor& port = current();
    const std::optional<uint8_t> byte = port.handle.readByte(port.readTimeout);
    noteTransfer(byte.has_value());
    return byte;
}

bool FlushSerialPort() {
    PortDescriptor& port = current();
    if (!port.handle.drain()) {
        return false;
    }
    platform::sleep(Milliseconds(lookUp(flushWaits, port.settings.baud).value_or(1)));
    return true;
}

void SendSerialByte(uint8_t byte) {
    LegacyTransferFailed = !WriteByte(byte);
}

uint8_t OdbierzZPortuSzeregowego() {
    std::optional<uint8_t> byte = ReadByte();
    for (int32_t repeat = 0; !byte && repeat < readRepeats; ++repeat) {
        engineLogger().debug(engineLogNow(), "BylTimeout = 1", "byte OdbierzZPortuSzeregowego()",
                             "ReadByte(&CoZwrocic)");
        byte = ReadByte();
    }
    LegacyTransferFailed = !byte;
    return byte.value_or(0);
}

bool FlushLegacyPort() {
    LegacyTransferFailed = !FlushSerialPort();
    return !LegacyTransferFailed;
}

uint8_t GetModemStatus() {
    const platform::ModemLines lines = current().handle.modemLines();
    return (lines.cts ? modem::clearToSend : 0) | (lines.dsr ? modem::dataSetReady : 0) |
           (lines.ring ? modem::ring : 0) | (lines.carrier ? modem::carrierDetect : 0);
}

bool SetDtr() {
    return current().handle.setDtr(true);
}

bool ClearDtr() {
    return current().handle.setDtr(false);
}

bool SetRts() {
    return current().handle.setRts(true);
}

bool ClearRts() {
    return current().handle.setRts(false);
}

bool selectLineChannel(uint8_t channel) {
    if (channel < 1 || channel > std::size(channelLines)) {
        return false;
    }
    const ChannelLines& lines = channelLines[channel - 1];
    platform::SerialPort& port = current().handle;
    const bool selected = port.setDtr(lines.dtr) && port.setRts(lines.rts);
    platform::sleep(lineSettleTime);
    return selected;
}

uint8_t currentPortSlot() {
    return CurrentPortSlot;
}

void setCurrentPortSlot(uint8_t slot) {
    if (slot < LegacyPortTable.size()) {
        CurrentPortSlot = slot;
    }
}

platform::SerialPort* handleOfSlot(uint8_t slot) {
    return slot < LegacyPortTable.size() && LegacyPortTable[slot].handle.isOpen() ? &LegacyPortTable[slot].handle
                                                                                  : nullptr;
}

uint8_t portNumberOfSlot(uint8_t slot) {
    return handleOfSlot(slot) != nullptr ? LegacyPortTable[slot].settings.portNumber : 0;
}

int32_t baudOfSlot(uint8_t slot) {
    return handleOfSlot(slot) != nullptr ? LegacyPortTable[slot].settings.baud : 0;
}

void setPortSettleDelay(uint8_t milliseconds) {
    PortSettleDelayMs = milliseconds;
}

void resetSerialPorts() {
    for (PortDescriptor& port : LegacyPortTable) {
        port.handle.close();
        port.settings = {};
    }
    CurrentPortSlot = usualSlot;
    PortSettleDelayMs = usualSettleDelayMs;
    LegacyTransferFailed = false;
}

}  // namespace morw::legacy
