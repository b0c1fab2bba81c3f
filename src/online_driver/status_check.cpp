#include "online_driver/status_check.hpp"

#include <string>

#include "online_driver/protocol/error_texts.hpp"

namespace quorel {
namespace {

constexpr int enqReads = 4;
constexpr int32_t noError = 0;
constexpr int32_t unknownError = -1;

// The message for a mechanism that cannot print; empty for one that can.
std::string_view faultOf(const DleStatus& status) {
    if (status.isPrinterErr == 1) {
        return "Error DLE isPrinterErr = 1";
    }
    if (status.isPaperOut == 1) {
        return "Error DLE isPaperOut = 1";
    }
    return status.IsOnline == 0 ? "Error DLE IsOnline = 0" : "";
}

// A slow answer is waited for, not asked for again: the second ENQ would discard it.
bool awaitEnqStatus(OnlineFDev& device, EnqStatus& status) {
    for (int read = 0; read < enqReads; ++read) {
        if (device.readENQStatus(status)) {
            return true;
        }
        device.logMessage("Error read ENQ, retry...");
    }
    return false;
}

}  // namespace

DleStatus queryDleStatus(OnlineFDev& device) {
    DleStatus status{};
    device.sendDLE();
    device.readDLEStatus(status);
    return status;
}

bool isReady(const DleStatus& status) {
    return faultOf(status).empty();
}

bool checkDeviceStatusAfterCommand(OnlineFDev& device, StatusRecord& status) {
    status.dleStatus = {};
    status.enqStatus = {};

    device.sendDLE();
    if (!device.readDLEStatus(status.dleStatus)) {
        device.logMessage("Error read DLE");
        return false;
    }
    if (!isReady(status.dleStatus)) {
        device.logMessage(faultOf(status.dleStatus));
        return false;
    }

    device.sendENQ();
    if (!awaitEnqStatus(device, status.enqStatus)) {
        return false;
    }
    if (status.enqStatus.lastCommandOK == 1 || status.enqStatus.bit1 == 0) {
        return true;
    }

    device.logMessage("Error ENQ lastCommandOK = 0");
    Code11Record error{};
    device.handleCode10();
    device.handleCode11(error);
    status.errorCode = error.errorNumber;
    deviceErrorText(status);
    return false;
}

std::optional<int32_t> fetchErrorOfLastCommand(OnlineFDev& device, StatusRecord& status) {
    if (device.confirmLastCommand()) {
        return std::nullopt;
    }
    device.handleCode10();
    status.errorCode = device.fetchDeviceError().value_or(unknownError);
    deviceErrorText(status);
    if (status.errorCode == noError) {
        return std::nullopt;
    }
    const std::string_view text = fieldText(status.errorText);
    if (text.empty()) {
        return unknownError;
    }
    device.logMessage("Blad! " + std::string(text));
    return status.errorCode;
}

}  // namespace quorel
