// The communication log: a text file for each connection, with every byte that passed and what happened to the link.
#pragma once

#include <atomic>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace quorel {

/// Any thread may write. Only one switches the log on and off.
class CommLog {
public:
    enum class Kind { Sent, Received, Message };

    /// Switches the log on. The first time, a file named after the present second is begun in `folder` (empty: the
    /// default folder). A log whose file cannot be opened is on and writes nothing.
    void enable(std::string_view folder);
    /// Leaves the file open, for `enable` to continue.
    void disable();
    bool isOn() const { return state_ == State::On; }

    /// Writes and flushes one line. False when the log is off, there is no data, or the line is lost.
    bool write(std::string_view data, Kind kind = Kind::Message) { return isOn() && writeLine(data, kind); }

private:
    enum class State { NeverOpened, Off, On };

    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    void open(std::string folder);
    bool writeLine(std::string_view data, Kind kind);

    std::atomic<State> state_ = State::NeverOpened;
    std::unique_ptr<std::FILE, FileCloser> file_;
};

}  // namespace quorel
