#include "legacy/files/batch/server_loop.hpp"

#include <string>
#include <utility>

#include "legacy/engine/error_cells.hpp"
#include "legacy/engine/link_control.hpp"
#include "legacy/files/exchange/data_file_state.hpp"
#include "platform/process.hpp"

namespace morw::legacy {
namespace {

/// A reply's code is the first letter of its command's name.
void reply(const std::string& name, uint32_t count = 0) {
    SendServerReply(name.front(), count);
    traceServerEvent(" wykonal rozkaz " + name + " Serwera ###\n");
}

bool resume() {
    if (ServerSuspended) {
        ReopenLegacyLink();
        // A serial port that cannot be opened leaves no code of its own.
        if (!LegacyLinkOpen && !errorPending()) {
            storeError(code::portNotOpened);
        }
        ServerSuspended = errorPending();
    }
    return !ServerSuspended;
}

void suspend() {
    if (!std::exchange(ServerSuspended, true)) {
        CloseLegacyLink();
    }
}

/// Carries out one command and replies to it. False, with a code in `LegacyErrorByte`, when the work is to end.
bool obey(char command) {
    switch (command) {
        case noServerCommand:
            return true;
        case 'a':
            reply("AVAILABLE");
            return true;
        case 'c':
            reply("COUNTER", ExchangeCounter);
            return true;
        case 'l':
            reply("LINES", InputDataLineCount);
            return true;
        case 'o':
            reply("OUTLINES", OutputDataLineCount);
            return true;
        case 'r':
            if (!resume()) {
                return false;
            }
            reply("RESUME");
            return true;
        case 's':
            suspend();
            reply("SUSPEND");
            return true;
        case 'b':
            storeError(code::endedByServer);
            reply("BREAK");
            return false;
        default:
            storeError(code::unknownServerCommand);
            traceServerEvent(" odebral nieznany rozkaz Serwera ###\n");
            return false;
    }
}

}  // namespace

void ServeServerCommands() {
    while (obey(FetchServerCommand()) && ServerSuspended) {
        platform::waitForMessage();
    }
}

}  // namespace morw::legacy
