#include "devices/host_program.hpp"

#include <cstdlib>

namespace sim {

bool runHostProgram(const std::filesystem::path& program, Server& server, const std::filesystem::path& output) {
    const bool succeeded = startHostProgram(program, server, output).get();
    server.settle();
    return succeeded;
}

std::future<bool> startHostProgram(const std::filesystem::path& program, const Server& server,
                                   const std::filesystem::path& output, const std::string& arguments) {
    const std::string path = std::filesystem::absolute(program).make_preferred().string();
    const std::string place =
        server.link() == Link::Tcp ? Server::address + (' ' + std::to_string(server.tcpPort())) : server.comName();
    // The redirection of the output comes first: the Windows shell drops the outer quotes of a line that begins with
    // one. That of the errors comes last, where Wine's shell takes it.
    const std::string redirection =
        output.empty() ? "" : "> \"" + std::filesystem::absolute(output).make_preferred().string() + "\" ";
    const std::string command = redirection + '"' + path + "\" " + place + (arguments.empty() ? "" : ' ' + arguments) +
                                (output.empty() ? "" : " 2>&1");
    return std::async(std::launch::async, [command] { return std::system(command.c_str()) == 0; });
}

}  // namespace sim
