// What the driver knows of its connection and of the device at the other end.
#pragma once

#include <cstdint>

#include "api/facade/models.hpp"
#include "legacy/files/polish_letters.hpp"
#include "runtime/config.hpp"

namespace morw::api {

enum class ConnectionKind { None, Serial, Tcp };

struct DeviceDescription {
    int32_t programVersion = 1;
    /// Also the device class that selects the command set and the limits.
    int32_t modelCode = unknownModel;
    int32_t baudRate = 9600;
    /// The read and write time-out of a serial line.
    int32_t timeoutSec = 10;
};

struct ConnectionState {
    /// A connection stands. While it does not, most bodies first connect with the stored settings.
    bool communicationInitialized = false;
    /// The number of the COM port, or the TCP port.
    int32_t storedPortNumber = 0;
    ConnectionKind connectionKind = ConnectionKind::None;
    /// An `env::ForcedProtocol`; any number but "detect" and "STX" means the byte protocol.
    int32_t forcedProtocol = env::ForcedProtocol::detect;
    /// The next connection only opens the link again and keeps what is known of the device.
    bool reopenLinkOnly = false;
    /// Chooses between the two paths of a body: text frames or byte commands.
    bool deviceImplementsStx = false;
    /// The byte path leaves out its status checks around an item.
    bool transmissionOptimized = false;
    /// One of `legacy::codePage`.
    int32_t deviceCodePage = legacy::codePage::cp852;
    DeviceDescription deviceDescription;
};

inline ConnectionState connection;

inline bool usesStx() {
    return connection.deviceImplementsStx;
}

inline int32_t modelCode() {
    return connection.deviceDescription.modelCode;
}

inline int32_t programVersion() {
    return connection.deviceDescription.programVersion;
}

inline bool deviceIs(const ModelSet& set) {
    return set.contains(modelCode());
}

/// For the sets named `gain…InVersion<n>`: whether the device is of the set and runs a program before `version`.
inline bool deviceIsBefore(const ModelSet& set, int32_t version) {
    return deviceIs(set) && programVersion() < version;
}

/// Whether the device is of the set and runs program `version` or a later one.
inline bool deviceIsSince(const ModelSet& set, int32_t version) {
    return deviceIs(set) && programVersion() >= version;
}

/// The road to the device of a request that has a text-frame form.
enum class Road {
    /// A device driven by text frames.
    TextFrames,
    /// A device driven by byte commands, of a model that takes such a request as a text frame all the same.
    TextFramesOnBytePath,
    ByteCommands,
};

/// The one place that decides it. The model decides whether the device takes text frames at all, the protocol that
/// drives the device (`usesStx`) which of the two text-frame roads it is.
inline Road requestRoad() {
    if (!deviceIs(models::understandTextFrames)) {
        return Road::ByteCommands;
    }
    return usesStx() ? Road::TextFrames : Road::TextFramesOnBytePath;
}

}  // namespace morw::api
