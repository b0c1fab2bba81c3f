// The device control block that a serial port is given for its settings.
#pragma once

#include <windows.h>

#include "platform/serial_port.hpp"

namespace platform {

/// Writes settings that `SerialPort::configure` has found valid into `line`, which keeps every field that they leave.
void describeLine(DCB& line, const LineSettings& settings);

}  // namespace platform
