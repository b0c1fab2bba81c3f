/*
 * Resets the engine, aims its global settings at the answering line and opens the link; the
 * destructor resets it before `line_` goes.
 */
#include "fuzz/morwick/engine_line.hpp"

#include "legacy/engine/engine.hpp"
#include "legacy/engine/link_control.hpp"

namespace fuzz {

using namespace morw::legacy;

EngineLine::EngineLine(InputReader& input) : line_(input) {
    resetEngine();
    LegacyLinkKind = LinkKind::Tcp;
    LegacyHostName = AnsweringLine::address;
    LegacyTcpPort = line_.tcpPort();
    LegacyNetTimeoutSec = 1;
    OpenLegacyLink();
}

EngineLine::~EngineLine() {
    resetEngine();
}

}  // namespace fuzz
