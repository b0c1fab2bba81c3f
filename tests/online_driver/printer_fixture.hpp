// The driver connected to a simulated online printer, for tests that go through the exports.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "devices/online_printer.hpp"
#include "devices/server.hpp"
#include "quorel/quorel.h"
#include "support/skipping_clock.hpp"
#include "support/temp_folder.hpp"

namespace quorel {

enum class Transport { Tcp, Serial, ThreadedSerial };

std::ostream& operator<<(std::ostream& out, Transport transport);

inline const std::string dle = sim::OnlinePrinter::dle;
inline const std::string enq = sim::OnlinePrinter::enq;
inline constexpr auto& frame = sim::OnlinePrinter::frame;
inline constexpr auto& bareFrame = sim::OnlinePrinter::bareFrame;

constexpr int checkAndFetch = QREL_CHECK_STATUS | QREL_FETCH_ERROR;

std::string repeated(std::string_view text, size_t count);

/// A record as the bytes that a host would pass.
template <typename Record>
std::string bytesOf(const Record& record) {
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

/// Runs a code through qrel_ioctrl, without a record or with one.
inline int run(int code, int flags = 0) {
    return qrel_ioctrl(code, nullptr, 0, flags);
}

template <typename Record>
requires std::is_class_v<std::remove_reference_t<Record>>
int run(int code, Record&& record, int flags = 0) {
    return qrel_ioctrl(code, &record, sizeof record, flags);
}

/// The driver as it is after loading.
class DriverTest : public testing::Test {
protected:
    DriverTest();
    ~DriverTest() override;

    /// Serves the printer and opens a connection to it, after qrel_init unless there is a device object.
    void connect(Transport transport = Transport::Tcp);
    /// Closes the connection and opens it again, the same way; true when it opened.
    bool reopen();

    /// What the printer has received since the last call: as bytes, or as mnemonics joined by blanks.
    std::string sent() { return server->takeReceived(); }
    std::string mnemonics();
    static StatusRecord lastStatus();

    void enableLog();
    /// The lines of the log files without their time stamps.
    std::vector<std::string> logLines() const;

    std::optional<test::SkippingClock> clock{std::in_place};
    test::TempFolder folder;
    sim::OnlinePrinter printer;
    std::optional<sim::Server> server;
    Transport transport = Transport::Tcp;
};

/// The driver connected over TCP.
class PrinterTest : public DriverTest {
protected:
    PrinterTest() { connect(); }

    /// Has the printer send `bytes`, as its answer to a request.
    void printerSends(std::string_view bytes);
};

struct FrameCase {
    int code;
    std::string record;
    std::string expected;
};

std::ostream& operator<<(std::ostream& out, const FrameCase& frameCase);

/// Runs a code on a record and compares the bytes that reach the printer. Each family of codes brings its own cases.
class SentFrames : public PrinterTest, public testing::WithParamInterface<std::vector<FrameCase>> {};

}  // namespace quorel
