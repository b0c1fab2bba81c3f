#include "fuzz/morwick/engine_line.hpp"

#include "legacy/engine/engine.hpp"
#include "legacy/engine/link_control.hpp"

namespace fuzz {

using namespace morw::legacy;

EngineLine::EngineLine(InputReader& input) : device_(input), server_(device_, sim::Link::Tcp) {
    resetEngine();
    LegacyLinkKind = LinkKind::Tcp;
    LegacyHostName = sim::Server::address;
    LegacyTcpPort = server_.tcpPort();
    LegacyNetTimeoutSec = 1;
    OpenLegacyLink();
}

EngineLine::~EngineLine() {
    resetEngine();
}

}  // namespace fuzz
