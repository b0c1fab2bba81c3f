/*
 * Makes, repeats and ends the link to the device. The entry points store their settings in the
 * shared connection state and the engine's cells, then one routine opens the link, picks the
 * protocol, identifies the model, cancels an open receipt and reads the code page. The connection
 * counts as initialized only when all of this has been done, and bodies that need a device use
 * that flag to connect by themselves. When just the link has to be reopened, the identification is
 * left out.
 */
#include "api/core/connection.hpp"

#include "api/commands/protocol_probes.hpp"
#include "api/core/code_page.hpp"
#include "api/core/identification.hpp"
#include "api/core/library_info.hpp"
#include "api/core/receipt_cancel.hpp"
#include "legacy/engine/error_cells.hpp"
#include "legacy/engine/link_control.hpp"
#include "legacy/engine/serial_ports.hpp"
#include "platform/cp1250.hpp"

namespace morw::api {
namespace {

using env::ForcedProtocol;

// The engine's stored error, its extended error and the facade's last error are reset together, so
// none of them keeps an older failure.
void clearErrors() {
    lastApiError = legacy::LegacyExtendedError = legacy::storeError(MORWICK_OK);
}

int32_t failConnection(Morwick& facade, int32_t code) {
    displayDebugInformation(facade, "%s %d", "Funkcja communicationInitInternal zakończona błędem"_cp1250.data(), code);
    return static_cast<int32_t>(facade.setError(code));
}

/// A device that has CTS raised on the port about to be closed gets flow control on the new one.
void closeSerialLinkKeepingFlowControl() {
    if (connection.connectionKind == ConnectionKind::Serial) {
        legacy::LegacyCtsFlowControl = legacy::LegacyCtsFlowControl || legacy::IsCtsOn();
        legacy::CloseLegacyLink();
    }
}

// The second clearing drops what closing and opening have stored; the caller judges the outcome by
// `LegacyLinkOpen` alone.
void reopenLink() {
    clearErrors();
    closeSerialLinkKeepingFlowControl();
    legacy::OpenLegacyLink();
    clearErrors();
}

void openLinkAnew(int32_t port) {
    DeviceDescription& device = connection.deviceDescription;
    document.dropCollected();
    // The model of the previous device must not be taken for the new one; it stays unknown until
    // `meetDevice` has asked.
    device.modelCode = unknownModel;
    // Only the low byte fits: a TCP port of 4001 becomes 161 here, and its full number is in
    // `LegacyTcpPort`.
    legacy::LegacyPortNumber = static_cast<uint8_t>(port);
    legacy::LegacyBaudRate = device.baudRate;
    legacy::LegacyWriteTimeoutSec = legacy::LegacyReadTimeoutSec = device.timeoutSec;
    // Reset before the old port is closed, because the closing may set it again from the CTS line.
    // In the other order that finding would be lost.
    legacy::LegacyCtsFlowControl = false;
    if (!legacy::errorPending() && lastApiError == MORWICK_OK && legacy::LegacyExtendedError == 0) {
        closeSerialLinkKeepingFlowControl();
    }
    legacy::OpenLegacyLink();
}

void chooseProtocol(Morwick& facade) {
    // Cleared so that the check after the probe sees only an error of the probe. With a forced
    // protocol no probe is sent.
    lastApiError = MORWICK_OK;
    connection.deviceImplementsStx = connection.forcedProtocol == ForcedProtocol::detect
                                         ? detectDeviceProtocol(facade) == Protocol::Stx
                                         : connection.forcedProtocol == ForcedProtocol::stx;
    check(static_cast<int32_t>(lastApiError));

    // A refused or garbled probe still shows that a device is there.
    const uint8_t linkError = legacy::LegacyErrorByte;
    require(linkError == MORWICK_OK || linkError == MORWICK_E_BAD_ANSWER || linkError == MORWICK_E_NAK, linkError);
}

// A failure to choose the protocol, identify the model or read the code page leaves this function
// at once, and the caller ends the connection.
void meetDevice(Morwick& facade) {
    DeviceDescription& device = connection.deviceDescription;
    chooseProtocol(facade);
    check(DeviceTypeEx(facade, &device.modelCode, &device.programVersion, false));
    // A receipt that cannot be cancelled does not prevent the connection, so its error is wiped
    // before the code page is read.
    if (receiptCancelOnInit(facade) != MORWICK_OK) {
        lastApiError = legacy::storeError(MORWICK_OK);
    }
    check(readCodePage(facade, &connection.deviceCodePage, false));
}

void logBanner(Morwick& facade) {
    lastApiError = static_cast<uint32_t>(pDllVersion(facade, xResultText.data()));
    displayDebugInformation(facade, "\n@@@  %s  @@@\n", xResultText.data());
}

int32_t connectAnew(Morwick& facade, ConnectionKind kind, int32_t port) {
    legacy::LegacyLinkKind = kind == ConnectionKind::Tcp ? legacy::LinkKind::Tcp : legacy::LinkKind::Serial;
    connection.connectionKind = kind;
    connection.storedPortNumber = port;
    // An explicit connection may reach another device, so a pending request for a mere reopening
    // is dropped and the device is identified in full.
    connection.reopenLinkOnly = false;
    return communicationInitInternal(facade, port);
}

}  // namespace

int32_t communicationInitInternal(Morwick& facade, int32_t port) {
    connection.forcedProtocol = facade.config()->forceProtocol();
    // Cleared before the first step that can fail, so after a failure `connectIfNeeded` tries
    // again.
    connection.communicationInitialized = false;

    connection.reopenLinkOnly ? reopenLink() : openLinkAnew(port);
    // A failed opening returns without `CommunicationEnd`. A pending `reopenLinkOnly` therefore
    // stays set, and the next attempt again only reopens the link.
    if (!legacy::LegacyLinkOpen) {
        return failConnection(facade, MORWICK_E_CANNOT_OPEN_PORT);
    }
    if (!connection.reopenLinkOnly) {
        // The open link may lead to another device: the last one's command set and limits go, and a device driven
        // by text frames gets its own again when it is identified. Until then, the last device is known.
        facade.resetDevice();
        if (const int32_t code = resultOf([&] { meetDevice(facade); }); code != MORWICK_OK) {
            // The link is ended first and the code stored afterwards, so the host finds the reason
            // for the failed connection and not the result of the ending.
            CommunicationEnd(facade);
            return failConnection(facade, code);
        }
    }
    connection.reopenLinkOnly = false;
    connection.communicationInitialized = true;
    return static_cast<int32_t>(facade.setError(MORWICK_OK));
}

void connectIfNeeded(Morwick& facade) {
    if (!connection.communicationInitialized) {
        if (const int32_t code = communicationInitInternal(facade, connection.storedPortNumber); code != MORWICK_OK) {
            failRecorded(code);
        }
    }
}

int32_t CommunicationInit(Morwick& facade, int32_t portNo, int32_t baudRate, int32_t timeout) {
    return runBody(facade, "int32_t CommunicationInit(morw::Morwick&, int32_t, int32_t, int32_t)", Gate::Clear, [&] {
        logBanner(facade);
        displayDebugInformation(facade,
                                "Sent to function CommunicationInit:\n1.PortNo: %d\n2.BaudRate: %d\n3.Timeout: %d\n",
                                portNo, baudRate, timeout);
        // Must be set before connecting, since `openLinkAnew` copies it into the engine's cell.
        connection.deviceDescription.baudRate = baudRate;
        return connectAnew(facade, ConnectionKind::Serial, portNo);
    });
}

int32_t CommunicationInit2(Morwick& facade, const char* address, int32_t port, int32_t timeout) {
    constexpr std::string_view signature = "int32_t CommunicationInit2(morw::Morwick&, char*, int32_t, int32_t)";
    return runBody(facade, signature, Gate::Clear, [&] {
        requirePointers(address);
        legacy::LegacyHostName = address;
        legacy::LegacyTcpPort = port;
        // Zero and negative values select the default.
        legacy::LegacyNetTimeoutSec = timeout < 1 ? legacy::defaultNetTimeoutSec : timeout;

        logBanner(facade);
        displayDebugInformation(
            facade, "Sent to function CommunicationInit2:\n1.IPAddr: %s\n2.IPPort: %d\n3.%s: %d [sec]\n",
            legacy::LegacyHostName.c_str(), port,
            timeout < 1 ? "Not settings for Timeout in input file. Using : DEFAULT_CONNECTION_TIMEOUT" : "Timeout",
            legacy::LegacyNetTimeoutSec);
        // TCP gets this without a call to `OptimizeTransmission`. `CommunicationEnd` takes it
        // back, also when the device cannot be identified.
        connection.transmissionOptimized = true;
        facade.tracePoint(signature, "1116");
        return connectAnew(facade, ConnectionKind::Tcp, port);
    });
}

int32_t CommunicationEnd(Morwick& facade) {
    return runBody(facade, "int32_t CommunicationEnd(morw::Morwick&)", Gate::Clear, [] {
        legacy::purgeLegacyLink();
        legacy::CloseLegacyLink();
        connection.transmissionOptimized = false;
        connection.deviceDescription.modelCode = unknownModel;
        connection.communicationInitialized = false;
        connection.reopenLinkOnly = false;
        connection.storedPortNumber = 0;
        // This resets only the connection's copy; the next connection reads the configured
        // protocol again.
        connection.forcedProtocol = ForcedProtocol::detect;
        connection.connectionKind = ConnectionKind::None;
    });
}

int32_t OptimizeTransmission(Morwick& facade) {
    connection.transmissionOptimized = true;
    return static_cast<int32_t>(facade.setError(MORWICK_OK));
}

// The configuration is changed too, because each connection reloads its copy from there. The new
// value takes part in choosing the protocol at the next full connection, and the stored error is
// left alone.
int32_t forceProtocol(Morwick& facade, int32_t protocol) {
    connection.forcedProtocol = protocol;
    facade.config()->setForceProtocol(protocol);
    return MORWICK_OK;
}

}  // namespace morw::api
