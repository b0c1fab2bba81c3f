#include "legacy/files/batch/server_loop.hpp"

#include <string>

#include "legacy/engine/error_cells.hpp"
#include "legacy/engine/link_control.hpp"
#include "legacy/files/exchange/data_file_state.hpp"
#include "platform/process.hpp"

namespace morw::legacy {
namespace {

/// A reply's code is the first letter of its command's name.
bool reply(const std::string& name, uint32_t count = 0) {
    SendServerReply(name.front(), count);
    traceServerEvent(" wykonal rozkaz " + name + " Serwera ###\n");
    return true;
}

bool resume() {
    if (ServerSuspended) {
        ReopenLegacyLink();
        if (errorPending()) {
            return false;
        }
    }
    ServerSuspended = false;
    return reply("RESUME");
}

bool suspend() {
    if (!ServerSuspended) {
        CloseLegacyLink();
    }
    ServerSuspended = true;
    return reply("SUSPEND");
}

}  // namespace

bool obeyServerCommand(char command) {
    switch (command) {
        case noServerCommand:
            return true;
        case 'a':
            return reply("AVAILABLE");
        case 'c':
            return reply("COUNTER", ExchangeCounter);
        case 'l':
            return reply("LINES", InputDataLineCount);
        case 'o':
            return reply("OUTLINES", OutputDataLineCount);
        case 'r':
            return resume();
        case 's':
            return suspend();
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

void ServeServerCommands() {
    while (obeyServerCommand(FetchServerCommand()) && ServerSuspended) {
        platform::waitForMessage();
    }
}

}  // namespace morw::legacy
