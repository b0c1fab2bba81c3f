// Runs a host program, as a process of its own, against a device that is being served.
#pragma once

#include <filesystem>

#include "devices/server.hpp"

namespace sim {

/// Runs `PROGRAM ADDRESS PORT` or `PROGRAM COMn` to its end, and tells whether it succeeded. The device has then dealt
/// with all that it was sent. What the program prints goes to `output`, if one is given.
bool runHostProgram(const std::filesystem::path& program, Server& server, const std::filesystem::path& output = {});

}  // namespace sim
