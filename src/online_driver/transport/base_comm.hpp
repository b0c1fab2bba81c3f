// The byte transport to the printer, whatever carries it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "online_driver/transport/comm_log.hpp"
#include "platform/clock.hpp"
#include "platform/socket.hpp"

namespace quorel {

/// Even a reply time-out of 0 leaves the printer this long to take a connection or to answer.
constexpr platform::Milliseconds shortestWait{10};

using Push = platform::Socket::Push;

/// A transport is opened once, by an `open` of its own, and closed by its destructor at the latest. One that is not
/// open reads and writes nothing. A process has one transport at a time, so the handles and threads that it owns (the
/// members named `g...`) are the process's only ones.
class BaseComm {
public:
    virtual ~BaseComm() = default;

    /// A spare operation, to which no transport gives a meaning.
    virtual int reserved() { return 0; }

    /// False when nothing was open or closing failed.
    bool close() {
        const bool closed = release();
        if (closed) {
            log.write("Close port");
        }
        return closed;
    }

    /// Logs what was taken. False unless that is all of `bytes`. Only TCP keeps bytes back for the next write.
    bool write(std::string_view bytes, Push push = Push::Now) {
        const size_t taken = transmit(bytes, push);
        log.write(bytes.substr(0, taken), CommLog::Kind::Sent);
        return taken == bytes.size();
    }

    /// Returns as soon as a byte is there. The caller logs it, alone or with the rest of its frame.
    virtual std::optional<uint8_t> read(platform::Milliseconds timeout) = 0;
    /// Drops the bytes that have arrived, so that they are not taken for the answer to the next command.
    virtual void flushInput() = 0;
    /// Sends what a write with `Push::WithNext` keeps back.
    virtual void push() {}
    virtual bool isHoldingOutput() const { return false; }

    /// See `CommLog::enable` and `CommLog::disable`.
    void enableLog(std::string_view folder) { log.enable(folder); }
    void disableLog() { log.disable(); }

    CommLog log;

private:
    virtual bool release() = 0;
    /// The number of bytes written or queued.
    virtual size_t transmit(std::string_view bytes, Push push) = 0;
};

}  // namespace quorel
