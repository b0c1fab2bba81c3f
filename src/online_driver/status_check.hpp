// How the driver learns whether the printer is ready and what it made of the last command.
#pragma once

#include <cstdint>
#include <optional>

#include "online_driver/online_fdev.hpp"

namespace quorel {

/// Sends DLE; a cleared record when no answer comes.
DleStatus queryDleStatus(OnlineFDev& device);

/// Online, with paper and without a fault of the mechanism.
bool isReady(const DleStatus& status);

/// Refreshes the two status parts of `status` and logs what is wrong. False when the printer is silent or not ready, or
/// reports an error, whose number and text are then fetched too. A command refused without an error passes: see
/// `enqStatus.lastCommandOK`.
bool checkDeviceStatusAfterCommand(OnlineFDev& device, StatusRecord& status);

/// Unless the printer confirms the last command, fetches its error number and text into `status`. Gives the number, or
/// -1 for one that has no text or cannot be read; nothing when the printer reports no error.
std::optional<int32_t> fetchErrorOfLastCommand(OnlineFDev& device, StatusRecord& status);

}  // namespace quorel
