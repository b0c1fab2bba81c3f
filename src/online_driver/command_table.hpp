// What each command code does.
#pragma once

#include <optional>

#include "online_driver/driver_state.hpp"
#include "online_driver/online_fdev.hpp"

namespace quorel {

enum class Outcome {
    Done,
    Refused,  ///< the printer is known to have rejected it, and can still be asked why
    Failed,   ///< nothing more is to be asked
};

struct Command {
    Outcome (*run)(OnlineFDev& device, void* data, int size);
    bool needsRecord;
    /// The document that the command begins.
    std::optional<Document> opens;
};

/// Null for a code that is not defined.
const Command* findCommand(int code);

}  // namespace quorel
