#include "legacy/engine/link_control.hpp"

#include <string>

#include "legacy/engine/engine_log.hpp"
#include "legacy/engine/esc_executor.hpp"
#include "legacy/engine/network_adapter.hpp"
#include "legacy/engine/serial_ports.hpp"
#include "legacy/engine/tcp_link.hpp"
#include "morwick/legacy.hpp"
#include "morwick/morwick.h"

namespace morw::legacy {
namespace {

/// The kind of the open link. `LegacyLinkKind` may already name the next one.
LinkKind openedKind = LinkKind::Serial;

bool openByKind() {
    switch (LegacyLinkKind) {
        case LinkKind::Serial:
            return OpenSerialLink(LegacyPortNumber, LegacyBaudRate, LegacyWriteTimeoutSec, LegacyReadTimeoutSec) == 0;
        case LinkKind::Multiplexer:
            return OpenSerialLink(LegacyPortNumber, LegacyBaudRate, 0, LegacyNetTimeoutSec) == 0;
        case LinkKind::Tcp:
            return OpenTcpLink(SocketKind::Tcp, LegacyHostName, LegacyTcpPort,
                               static_cast<uint32_t>(LegacyNetTimeoutSec));
    }
    return false;
}

/// The channel that `SelectMultiplexerChannel` makes the serial line lead to; 0 where it selects none.
uint8_t selectedChannel() {
    const bool adapterSelects = NetworkAdapterInUse && !NetworkAdapterAddress.empty();
    const bool multiplexerSelects = LegacyMultiplexerMode == MultiplexerMode::ModemLines ||
                                    LegacyMultiplexerMode == MultiplexerMode::AddressByte ||
                                    LegacyMultiplexerMode == MultiplexerMode::AddressCommand;
    return openedKind != LinkKind::Tcp && (adapterSelects || multiplexerSelects) ? LegacyDeviceAddress : 0;
}

/// The address of the link just opened, with the channel selected so far.
LinkAddress openedAddress() {
    const uint8_t channel = selectedChannel();
    if (openedKind == LinkKind::Tcp) {
        return {
            .tcp = true, .host = LegacyHostName, .tcpPort = static_cast<uint16_t>(LegacyTcpPort), .channel = channel};
    }
    return {.portNumber = LegacyPortNumber, .channel = channel};
}

void switchBaudRate(int32_t baud) {
    bool adapterKnown = false;
    if (NetworkAdapterInUse) {
        ConfigureAdapterBaud(baud, adapterKnown);
    }
    if (!adapterKnown && isSerialLink()) {
        SetSerialBaud(baud);
    }
}

/// While RTS is up, the multiplexer takes the bytes on the line for itself.
bool tellMultiplexer(bool (*sendAddress)()) {
    switchRts(true);
    const bool sent = sendAddress() && FlushLegacyPort();
    switchRts(false);
    return sent;
}

bool sendAddressByte() {
    constexpr uint8_t addressFollows = 254;
    platform::sleep(lineSettleTime);
    for (const uint8_t byte : {addressFollows, LegacyDeviceAddress}) {
        if (!WriteByte(byte)) {
            return false;
        }
        platform::sleep(lineSettleTime);
    }
    return true;
}

bool sendAddressCommand() {
    constexpr uint8_t selectChannelCommand = 1;
    LegacyRequestBuffer[1] = LegacyDeviceAddress;
    ExecuteLegacyCommand(selectChannelCommand, 0, 1, 0);
    return !errorPending();
}

bool selectByAddressCommand() {
    constexpr int32_t multiplexerBaudRate = 9600;
    switchBaudRate(multiplexerBaudRate);
    const bool selected = !errorPending() && tellMultiplexer(sendAddressCommand);
    switchBaudRate(LegacyBaudRate);
    return selected;
}

void selectByAddress() {
    const bool selected =
        FlushLegacyPort() && (LegacyMultiplexerMode == MultiplexerMode::AddressByte ? tellMultiplexer(sendAddressByte)
                                                                                    : selectByAddressCommand());
    if (!selected || errorPending()) {
        storeError(code::channelNotSwitched);
    }
}

}  // namespace

void OpenLegacyLink() {
    LegacyErrorByte = MORWICK_OK;
    AdapterBaudSwitchPending = true;
    if (LegacyLinkOpen && KeepPortOpen) {
        return;
    }
    CloseLegacyLink();
    applyFlowControl();

    openedKind = LegacyLinkKind;
    LegacyLinkOpen = openByKind();
    if (LegacyLinkOpen) {
        OpenedLinkAddress = openedAddress();
    }
    if (LegacyLinkOpen && isSerialLink() && !errorPending()) {
        applyParityMode();
        SelectMultiplexerChannel();
        // The adapter selects channel 1 for address 0.
        OpenedLinkAddress = openedAddress();
    }
    if (errorPending()) {
        CloseLegacyLink();
    }
}

void CloseLegacyLink() {
    if (!LegacyLinkOpen || KeepPortOpen) {
        return;
    }
    ReceivedByteCount = 0;
    if (openedKind == LinkKind::Tcp) {
        CloseTcpLink();
    } else {
        PurgeSerialPort();
        CloseSerialPort();
    }
    LegacyLinkOpen = false;
    ZadanieOdswiezeniaDanychIdentyfikujacychKase();
}

SystemError purgeLegacyLink() {
    ReceivedByteCount = 0;
    return LegacyLinkKind == LinkKind::Tcp ? 0 : PurgeSerialPort();
}

SystemError OpenSerialLink(uint8_t port, int32_t baud, int32_t writeTimeoutSec, int32_t readTimeoutSec) {
    engineLogger().debug(engineLogNow(), "WriteTimeout = " + std::to_string(writeTimeoutSec) +
                                             " ReadTimeout = " + std::to_string(readTimeoutSec));
    return OpenComPort(port, baud, writeTimeoutSec, readTimeoutSec, Parity::Even);
}

void SelectMultiplexerChannel() {
    bool adapterKnown = false;
    if (NetworkAdapterInUse) {
        ConfigureAdapterChannel(LegacyDeviceAddress, adapterKnown);
    }
    if (adapterKnown || !isSerialLink()) {
        return;
    }
    switch (LegacyMultiplexerMode) {
        case MultiplexerMode::ModemLines:
            selectLineChannel(LegacyDeviceAddress);
            break;
        case MultiplexerMode::AddressByte:
        case MultiplexerMode::AddressCommand:
            selectByAddress();
            break;
        default:
            break;
    }
}

void applyBaudRate() {
    switchBaudRate(LegacyBaudRate);
}

void applyParityMode() {
    if (LegacyParityMode <= Parity::Space) {
        SetSerialParity(LegacyParityMode);
    }
}

void applyFlowControl() {
    SetPortFlowControl(LegacyCtsFlowControl);
}

void switchDtr(bool on) {
    on ? SetDtr() : ClearDtr();
}

void switchRts(bool on) {
    on ? SetRts() : ClearRts();
    platform::sleep(lineSettleTime);
}

void SleepMs(int32_t milliseconds) {
    platform::sleep(platform::Milliseconds(milliseconds));
}

void resetLinkControl() {
    LegacyLinkOpen = AdapterBaudSwitchPending = false;
    ReceivedByteCount = 0;
    openedKind = LinkKind::Serial;
    OpenedLinkAddress = {};
}

}  // namespace morw::legacy

int32_t CzyscPortSzeregowy() {
    return static_cast<int32_t>(morw::legacy::purgeLegacyLink());
}

void UstawieniePozostawiacOtwartyPortSzeregowy(int32_t keep) {
    __StdUstawieniePozostawiacOtwartyPortSzeregowy(static_cast<unsigned char>(keep));
}

void __StdUstawieniePozostawiacOtwartyPortSzeregowy(unsigned char keep) {
    morw::legacy::KeepPortOpen = keep != 0;
    morw::legacy::CloseLegacyLink();
}
