// A batch run with an open link and a cash-register server that gives the commands it is told to.
#pragma once

#include <utility>

#include "legacy/files/batch/server_loop.hpp"
#include "legacy/files/run_fixture.hpp"

namespace morw::legacy {

class ServerTest : public RunTest, private RegisterServer {
protected:
    void SetUp() override {
        connect();
        attachedServer = this;
    }

    /// Runs the loop once, from a cleared error byte, with these commands waiting; gives its code.
    int serveCommands(std::string_view waiting) {
        commands = waiting;
        LegacyErrorByte = 0;
        ServeServerCommands();
        return LegacyErrorByte;
    }

    /// What the server was sent since the last call, as in "A0 C12 ".
    std::string takeReplies() { return std::exchange(replies_, {}); }

    /// Those that have not been fetched yet.
    std::string commands;

private:
    char fetchCommand() override {
        const char command = commands.empty() ? noServerCommand : commands.front();
        commands.erase(0, 1);
        return command;
    }

    void takeReply(char code, uint32_t count) override { replies_ += code + std::to_string(count) + ' '; }

    std::string replies_;
};

}  // namespace morw::legacy
