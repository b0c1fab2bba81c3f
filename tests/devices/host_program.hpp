// Runs a host program, as a process of its own, against a device that is being served.
#pragma once

#include <filesystem>

#include "devices/server.hpp"

namespace sim {

/// Runs `PROGRAM ADDRESS PORT` or `PROGRAM COMn` to its end, and tells whether it succeeded. The device has then dealt
/// with all that it was sent.
bool runHostProgram(const std::filesystem::path& program, Server& server);

}  // namespace sim
