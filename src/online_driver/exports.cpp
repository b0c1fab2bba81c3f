// The library's 14 entry points.

#include <cstddef>
#include <cstring>
#include <memory>

#include "online_driver/dispatcher.hpp"
#include "online_driver/driver_state.hpp"
#include "online_driver/self_test.hpp"
#include "online_driver/version.hpp"
#include "platform/socket.hpp"
#include "quorel/quorel.h"

using namespace quorel;

namespace {

constexpr int failure = 0;
constexpr int success = 1;

constexpr size_t longestLogFolder = 255;
constexpr size_t longestShortPortName = 9;
constexpr int32_t serialWriteTimeoutMs = 10'000;

// No exception may reach the host, whose frames may not even be C++.
int guarded(int failed, auto action) {
    try {
        return action();
    } catch (...) {
        return failed;
    }
}

int withDevice(int failed, auto action) {
    return gDevice ? guarded(failed, [&] { return action(*gDevice); }) : failed;
}

// Reads no further than `longest` characters, so the text may be a full field without a NUL.
std::string_view textWithin(const char* text, size_t longest) {
    size_t length = 0;
    while (length < longest && text[length] != '\0') {
        ++length;
    }
    return {text, length};
}

}  // namespace

int qrel_init(int value) {
    return guarded(failure, [&] {
        gDevice = std::make_unique<OnlineFDev>(value);
        platform::startNetwork();
        return success;
    });
}

int qrel_drv_version(DriverVersion* out) {
    if (out != nullptr) {
        storeText(out->name, driverName);
        out->version = driverMajorVersion << 16 | driverMinorVersion;
        storeText(out->text, driverVersionText);
    }
    return 0;
}

int qrel_prn_version(char* out) {
    if (out != nullptr) {
        PrinterVersion printer{};
        withDevice(failure, [&](OnlineFDev& device) {
            printer = queryPrinterVersion(device);
            return success;
        });
        storeText({out + offsetof(PrinterVersion, name), sizeof printer.name}, printer.name);
        storeText({out + offsetof(PrinterVersion, version), sizeof printer.version}, printer.version);
    }
    return success;
}

int qrel_enable_log(const char* folder) {
    return withDevice(failure, [&](OnlineFDev& device) {
        if (folder == nullptr || std::strlen(folder) > longestLogFolder) {
            return failure;
        }
        device.enableLog(folder);
        return success;
    });
}

int qrel_disable_log() {
    return withDevice(failure, [](OnlineFDev& device) {
        device.disableLog();
        return success;
    });
}

int qrel_log_msg(const char* text) {
    return withDevice(failure, [&](OnlineFDev& device) { return text != nullptr && device.logMessage(text); });
}

int qrel_open_serial(const char* port, int baud, int threaded) {
    if (port == nullptr) {
        return failure;
    }
    SerialSettings settings{.baud = baud,
                            .dataBits = 8,
                            .reserved = 100,
                            .writeTimeoutMs = serialWriteTimeoutMs,
                            .threaded = threaded,
                            .replyTimeoutMs = defaultReplyTimeoutMs};
    storeText(settings.port, textWithin(port, longestShortPortName));
    return qrel_open_serial_ex(&settings);
}

int qrel_open_serial_ex(const SerialSettings* settings) {
    return withDevice(failure,
                      [&](OnlineFDev& device) { return settings != nullptr && device.openSerialTransport(*settings); });
}

int qrel_open_tcpip(const char* address, int port) {
    if (address == nullptr) {
        return failure;
    }
    TcpSettings settings{.port = port, .replyTimeoutMs = defaultReplyTimeoutMs};
    storeText(settings.host, textWithin(address, sizeof settings.host - 1));
    return qrel_open_tcpip_ex(&settings);
}

int qrel_open_tcpip_ex(const TcpSettings* settings) {
    return withDevice(failure,
                      [&](OnlineFDev& device) { return settings != nullptr && device.openTcpTransport(*settings); });
}

int qrel_close() {
    return withDevice(failure, [](OnlineFDev& device) {
        device.closeTransport();
        return success;
    });
}

int qrel_ioctrl(int code, void* data, int size, int flags) {
    return withDevice(commandFailed, [&](OnlineFDev& device) { return dispatch(device, code, data, size, flags); });
}

int qrel_get_last_error(StatusRecord* out) {
    if (out == nullptr) {
        return failure;
    }
    *out = gDocumentState.gLastStatus;
    return success;
}

int qrel_auto_test() {
    return withDevice(0, [](OnlineFDev& device) {
        printSelfTest(device);
        return 0;
    });
}
