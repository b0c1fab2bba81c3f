#include "online_driver/dispatcher.hpp"

#include "online_driver/command_table.hpp"
#include "online_driver/documents/amount_comparison.hpp"
#include "online_driver/status_check.hpp"
#include "quorel/quorel.h"

namespace quorel {
namespace {

Outcome runOpening(OnlineFDev& device, const Command& command, void* data, int size, bool compare) {
    gDocumentState.compareAmounts = false;
    if (compare && !startComparison(device, *command.opens)) {
        return Outcome::Failed;
    }
    const Outcome outcome = command.run(device, data, size);
    if (outcome == Outcome::Done) {
        gDocumentState.markOpen(*command.opens);
    }
    return outcome;
}

int runFlagSteps(OnlineFDev& device, int flags, int result) {
    StatusRecord& status = gDocumentState.gLastStatus;
    if ((flags & QREL_CHECK_STATUS) != 0) {
        status = {};
        checkDeviceStatusAfterCommand(device, status);
        if (!isReady(status.dleStatus) || status.enqStatus.lastCommandOK != 1) {
            result = commandFailed;
        }
    }
    if ((flags & QREL_FETCH_ERROR) != 0) {
        result = fetchErrorOfLastCommand(device, status).value_or(result);
    }
    return result;
}

}  // namespace

int dispatch(OnlineFDev& device, int code, void* data, int size, int flags) {
    const bool compare = (flags & QREL_COMPARE_AMOUNTS) != 0;
    if (compare) {
        gDocumentState = {};
    }
    const Command* const command = findCommand(code);
    if (command == nullptr || (command->needsRecord && data == nullptr)) {
        return commandFailed;
    }
    // The status is asked right after the command, so its frames wait to leave with the question.
    const OnlineFDev::FramesBeforeStatusQuestion together(device, (flags & QREL_CHECK_STATUS) != 0);
    const Outcome outcome =
        command->opens ? runOpening(device, *command, data, size, compare) : command->run(device, data, size);
    if (outcome == Outcome::Failed) {
        return commandFailed;
    }
    return runFlagSteps(device, flags, outcome == Outcome::Done ? commandSucceeded : commandFailed);
}

}  // namespace quorel
