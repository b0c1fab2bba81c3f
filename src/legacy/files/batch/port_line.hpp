// The port configuration file of a batch run, whose entries set every link setting at once.
#pragma once

#include <string>
#include <string_view>

#include "platform/file_handle.hpp"

namespace morw::legacy {

inline int PortConfigFileHandle = platform::file::noHandle;
inline std::string PortConfigFileName;

/// Names the device of the entry read last.
inline std::string DeviceIdentifierText;

/// Sets the link settings from "COMn:baud:MUXj:address", or STXj in place of MUXj, which may go on with
/// ":parity:CTS flow control:buffered writes". Settings read before a faulty field stay set.
bool ParsePortLine(std::string_view text);

/// Takes the link settings from the next entry of the open file: association, port line, a number and an optional
/// identifier. The outcome is left in `LegacyErrorByte`.
void ReadPortConfigLine();

/// False for an entry without an identifier when the link carries multiplexer packets, which need one.
bool MakeDeviceIdentifierText(const std::string& entry);

/// Back to the state at load. It closes no file.
void resetPortConfig();

}  // namespace morw::legacy
