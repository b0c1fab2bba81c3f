// The serial port under both serial transports.
#pragma once

#include <string_view>

#include "online_driver/transport/comm_log.hpp"
#include "platform/serial_port.hpp"
#include "quorel/records.h"

namespace quorel {

/// The port's settings for those that the host gave.
platform::LineSettings lineSettingsOf(const SerialSettings& settings);

/// A port that is set up from the host's settings and keeps their write time-out.
class SerialLine : private platform::SerialPort {
public:
    /// Opens and configures the port, telling `log` of each step. After a failure the port is closed.
    bool open(const SerialSettings& settings, CommLog& log, std::string_view openFailureMessage);
    /// The number of bytes written before a failure or the time-out.
    size_t write(std::string_view bytes);

    using SerialPort::close;
    using SerialPort::discardInput;
    using SerialPort::discardSystemInput;
    using SerialPort::isOpen;
    using SerialPort::readByte;
    using SerialPort::writeError;

private:
    bool configurePort(const SerialSettings& settings, CommLog& log);

    platform::Milliseconds writeTimeout_{};
};

}  // namespace quorel
