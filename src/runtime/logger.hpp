// The interface through which every layer writes to the log. `Logger` (file_logger.hpp) is the one that writes.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "runtime/bytes.hpp"
#include "runtime/date_time.hpp"

namespace morw {

/// The lowest level at which each kind of record is written. Errors are written at every level.
struct LogLevel {
    static constexpr int32_t errorsOnly = 0;
    static constexpr int32_t frames = 2;
    static constexpr int32_t trace = 3;  ///< Byte dumps too.
    static constexpr int32_t debug = 4;
    static constexpr int32_t timing = 5;
};

namespace ex {
class Generic;
}

namespace out {

/// How long old log files are kept when the configuration does not say.
inline constexpr int32_t defaultRetentionDays = 7;

/// The interface, and at the same time the null logger: its own operations do nothing.
///
/// A record carries the time that its writer passes. No operation reports a failure. To log a part of a text or
/// buffer, pass its `substr` or `subspan`; before building a costly message, ask `level()`.
class LoggerInterface {
public:
    using Text = std::string_view;
    using Bytes = std::span<const uint8_t>;

    virtual ~LoggerInterface() = default;

    virtual void setRetentionDays(int32_t /*days*/) {}
    /// Deletes this driver's log files that were started more than `days` ago.
    virtual void purgeOldLogs(int32_t /*days*/) {}

    virtual void error(const DateTime& /*time*/, const ex::Generic& /*exception*/) {}
    virtual void errorLine(const DateTime& /*time*/, Text /*message*/, Text /*className*/ = {}, Text /*method*/ = {}) {}
    virtual void debug(const DateTime& /*time*/, Text /*message*/, Text /*className*/ = {}, Text /*method*/ = {}) {}
    virtual void trace(const DateTime& /*time*/, Text /*message*/, Text /*className*/, Text /*method*/ = {}) {}
    /// A name stays on the line of the tag, however long it is.
    void trace(const DateTime& time, Text name) { trace(time, {}, name); }

    virtual void dump(const DateTime& /*time*/, Text /*bytes*/, Text /*className*/, Text /*method*/) {}
    void dump(const DateTime& time, Bytes bytes, Text className, Text method) {
        dump(time, asText(bytes), className, method);
    }

    /// A frame record shows its name only together with a number other than 0.
    virtual void frameIn(const DateTime& /*time*/, Text /*bytes*/, Text /*name*/ = {}, int32_t /*number*/ = 0) {}
    virtual void frameOut(const DateTime& /*time*/, Text /*bytes*/, Text /*name*/ = {}, int32_t /*number*/ = 0) {}
    void frameIn(const DateTime& time, Bytes bytes, Text name = {}, int32_t number = 0) {
        frameIn(time, asText(bytes), name, number);
    }
    void frameOut(const DateTime& time, Bytes bytes, Text name = {}, int32_t number = 0) {
        frameOut(time, asText(bytes), name, number);
    }

    /// How long the function `name` took.
    virtual void time(const DateTime& /*time*/, uint64_t /*milliseconds*/, Text /*name*/) {}

    /// Once the log file has failed, only level 0 is taken.
    virtual void setLevel(int32_t /*level*/) {}
    /// The name of the log file, without its folder.
    virtual std::string fileName() const { return {}; }
    virtual void setLogToConsole(bool /*on*/) {}
    /// Never opens the file: that happens at construction or not at all.
    virtual void setLogToFile(bool /*on*/) {}
    virtual int32_t level() const { return LogLevel::errorsOnly; }
    virtual bool logToFile() const { return false; }
    virtual bool logToConsole() const { return false; }
    /// Reserved; no logger acts on it.
    virtual void spare() {}
};

}  // namespace out
}  // namespace morw
