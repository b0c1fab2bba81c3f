#include "online_driver/transport/serial_line.hpp"

#include <string>

#include "online_driver/record_fields.hpp"

namespace quorel {
namespace {

constexpr platform::Milliseconds writeTimeoutPerByte{10};

struct FlowChoice {
    platform::FlowControl flowControl;
    std::string_view name;
};

FlowChoice flowOf(const SerialSettings& settings) {
    if ((settings.flowControl & QREL_FLOW_HARDWARE) != 0) {
        return {platform::FlowControl::Hardware, "Hardware"};
    }
    if ((settings.flowControl & QREL_FLOW_XON_XOFF) != 0) {
        return {platform::FlowControl::XonXoff, "Xon/Xoff"};
    }
    return {platform::FlowControl::Unchanged, "Brak"};
}

}  // namespace

platform::LineSettings lineSettingsOf(const SerialSettings& settings) {
    return {.baud = settings.baud,
            .dataBits = static_cast<uint8_t>(settings.dataBits),
            .parity = platform::Parity{static_cast<uint8_t>(settings.parity)},
            .stopBits = platform::StopBits{static_cast<uint8_t>(settings.stopBits)},
            .flowControl = flowOf(settings).flowControl};
}

bool SerialLine::open(const SerialSettings& settings, CommLog& log, std::string_view openFailureMessage) {
    log.write("Open port");
    if (SerialPort::open(fieldText(settings.port)) != 0) {
        log.write(openFailureMessage);
        return false;
    }
    log.write("Port Open OK, try set connection params...");
    if (!configurePort(settings, log)) {
        close();
        log.write("Param settings fail, closing port.");
        return false;
    }
    return true;
}

size_t SerialLine::write(std::string_view bytes) {
    return SerialPort::write(bytes, writeTimeout_ + writeTimeoutPerByte * std::ssize(bytes));
}

bool SerialLine::configurePort(const SerialSettings& settings, CommLog& log) {
    if (configure(lineSettingsOf(settings)) != 0) {
        return false;
    }
    writeTimeout_ = platform::Milliseconds(static_cast<uint32_t>(settings.writeTimeoutMs));
    log.write("Params: portname: " + std::string(fieldText(settings.port)) +
              " baudrate: " + std::to_string(settings.baud) + " flowcontrol:" + std::string(flowOf(settings).name) +
              (settings.threaded == 1 ? " threaded:1" : ""));
    return true;
}

}  // namespace quorel
