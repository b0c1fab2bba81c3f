// What the sockets of Windows do differently from those of POSIX.
#pragma once

#include <winsock2.h>
#include <ws2tcpip.h>

#include <algorithm>
#include <climits>

#include "platform/clock.hpp"
#include "platform/system_error.hpp"

namespace platform::native {

using SocketHandle = SOCKET;

inline constexpr SocketHandle noSocket = INVALID_SOCKET;
inline constexpr int sendFlags = 0;
/// Winsock has no flag that keeps bytes back for the next send.
inline constexpr bool canKeepBack = false;
inline constexpr int sendFlagsKeepingBack = sendFlags;
inline constexpr SystemError notASocket = WSAENOTSOCK;
inline constexpr SystemError badAddress = WSAEADDRNOTAVAIL;
inline constexpr SystemError timedOut = WSAETIMEDOUT;
inline constexpr SystemError peerClosed = WSAECONNRESET;

inline bool startSockets() {
    WSADATA started;
    return WSAStartup(MAKEWORD(2, 2), &started) == 0;
}

inline void stopSockets() {
    WSACleanup();
}

inline SocketHandle makeSocket(int type) {
    return socket(AF_INET, type, 0);
}

inline bool closeSocket(SocketHandle handle) {
    return closesocket(handle) == 0;
}

inline bool makeNonBlocking(SocketHandle handle) {
    u_long on = 1;
    return ioctlsocket(handle, FIONBIO, &on) == 0;
}

inline SystemError socketError() {
    return static_cast<SystemError>(WSAGetLastError());
}

inline bool meansTryAgain(SystemError error) {
    return error == WSAEWOULDBLOCK;
}

/// A connect that has begun and goes on without the caller.
inline bool meansUnderWay(SystemError error) {
    return error == WSAEWOULDBLOCK;
}

inline timeval toTimeval(Milliseconds limit) {
    const auto milliseconds = static_cast<long>(std::clamp<int64_t>(limit.count(), 0, LONG_MAX));
    return {milliseconds / 1000, milliseconds % 1000 * 1000};
}

inline void pushKeptBack(SocketHandle) {}

inline bool waitReadable(SocketHandle handle, Milliseconds limit) {
    fd_set sockets{1, {handle}};
    timeval timeout = toTimeval(limit);
    return select(0, &sockets, nullptr, nullptr, &timeout) != 0;
}

inline bool waitWritable(SocketHandle handle, Milliseconds limit) {
    fd_set sockets{1, {handle}};
    timeval timeout = toTimeval(limit);
    return select(0, nullptr, &sockets, nullptr, &timeout) != 0;
}

/// Whether a connect that was under way has ended, either way. A failed one is told among the exceptions.
inline bool waitConnected(SocketHandle handle, Milliseconds limit) {
    fd_set connected{1, {handle}};
    fd_set failed{1, {handle}};
    timeval timeout = toTimeval(limit);
    return select(0, nullptr, &connected, &failed, &timeout) != 0;
}

}  // namespace platform::native
