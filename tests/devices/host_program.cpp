#include "devices/host_program.hpp"

#include <cstdlib>

namespace sim {

bool runHostProgram(const std::filesystem::path& program, Server& server) {
    const std::string path = std::filesystem::absolute(program).make_preferred().string();
    const std::string place =
        server.link() == Link::Tcp ? Server::address + (' ' + std::to_string(server.tcpPort())) : server.comName();
    const int status = std::system(('"' + path + "\" " + place).c_str());
    server.settle();
    return status == 0;
}

}  // namespace sim
