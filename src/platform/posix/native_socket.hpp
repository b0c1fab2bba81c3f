// What the sockets of POSIX do differently from those of Windows.
#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/posix/poll.hpp"
#include "platform/system_error.hpp"

namespace platform::native {

using SocketHandle = int;

inline constexpr SocketHandle noSocket = -1;
inline constexpr int sendFlags = MSG_NOSIGNAL;
inline constexpr bool canKeepBack = true;
inline constexpr int sendFlagsKeepingBack = sendFlags | MSG_MORE;
inline constexpr SystemError notASocket = ENOTSOCK;
inline constexpr SystemError badAddress = EADDRNOTAVAIL;
inline constexpr SystemError timedOut = ETIMEDOUT;
inline constexpr SystemError peerClosed = EPIPE;

inline bool startSockets() {
    return true;
}

inline void stopSockets() {}

inline SocketHandle makeSocket(int type) {
    return socket(AF_INET, type | SOCK_CLOEXEC, 0);
}

inline bool closeSocket(SocketHandle handle) {
    return close(handle) == 0;
}

inline bool makeNonBlocking(SocketHandle handle) {
    return fcntl(handle, F_SETFL, O_NONBLOCK) == 0;
}

inline SystemError socketError() {
    return static_cast<SystemError>(errno);
}

inline bool meansTryAgain(SystemError error) {
    return error == EAGAIN || error == EINTR;
}

/// A connect that has begun and goes on without the caller.
inline bool meansUnderWay(SystemError error) {
    return error == EINPROGRESS || error == EINTR;
}

/// Whether a connect that was under way has ended, either way.
inline bool waitConnected(SocketHandle handle, Milliseconds limit) {
    return pollDescriptor(handle, POLLOUT, limit);
}

/// Turning the delay off again sends what the system keeps back.
inline void pushKeptBack(SocketHandle handle) {
    const int on = 1;
    setsockopt(handle, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

inline bool waitReadable(SocketHandle handle, Milliseconds limit) {
    return pollDescriptor(handle, POLLIN, limit);
}

inline bool waitWritable(SocketHandle handle, Milliseconds limit) {
    return pollDescriptor(handle, POLLOUT, limit);
}

}  // namespace platform::native
