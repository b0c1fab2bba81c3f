// Runs a host program, as a process of its own, against a device that is being served.
#pragma once

#include <filesystem>
#include <future>
#include <string>

#include "devices/server.hpp"

namespace sim {

/// Runs `PROGRAM ADDRESS PORT` or `PROGRAM COMn` to its end, and tells whether it succeeded. The device has then dealt
/// with all that it was sent. What the program prints on either stream goes to `output`, if one is given.
bool runHostProgram(const std::filesystem::path& program, Server& server, const std::filesystem::path& output = {});

/// Starts the same program, with `arguments` after the device's place, and returns at once, so that the test may
/// change the device, or take its server away, while the program runs. The future tells whether the program succeeded.
std::future<bool> startHostProgram(const std::filesystem::path& program, const Server& server,
                                   const std::filesystem::path& output = {}, const std::string& arguments = {});

}  // namespace sim
