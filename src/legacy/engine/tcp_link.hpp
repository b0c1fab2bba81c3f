// The socket of a device on the network. A failure leaves its code in `LegacyErrorByte`, unless one is there already.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/socket.hpp"

namespace morw::legacy {

using SocketKind = platform::Socket::Kind;

/// How many uses of the system's socket layer are open.
inline uint8_t NetUseCount = 0;

/// Each start that succeeded is ended by one `NetCleanup`.
bool NetStartup();
void NetCleanup();

/// Connects to `host`, which is rewritten as a dotted address. `timeoutSec` is the longest wait for each byte, and
/// for the connection, which takes the connection's default for 0.
/// After a failure no socket is open.
bool OpenTcpLink(SocketKind kind, std::string& host, int32_t port, uint32_t timeoutSec);
bool CloseTcpLink();

bool TcpSend(std::string_view bytes, platform::Socket::Push push = platform::Socket::Push::Now);
/// Sends what `Push::WithNext` keeps back.
void pushTcpOutput();
bool isTcpOutputHeld();
/// Returns as soon as a byte is there. A peer that has gone counts as silent.
std::optional<uint8_t> TcpReceiveByte();
/// Drops the bytes that have arrived.
void discardTcpInput();

void resetTcpLink();

}  // namespace morw::legacy
