/*
 * Starts the simulated printer, connects the driver to it and reads back what was sent and logged.
 * connect() sets up the device, the clock, the transport and the server in that order, then leaves
 * the opening to reopen(), which relies on the last two. The two parameterized tests at the end
 * run for the frame cases that each family of codes supplies.
 */
#include "online_driver/printer_fixture.hpp"

#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>

#include "online_driver/driver_state.hpp"
#include "platform/path_text.hpp"

namespace quorel {

std::ostream& operator<<(std::ostream& out, Transport transport) {
    return out << (transport == Transport::Tcp ? "Tcp" : transport == Transport::Serial ? "Serial" : "ThreadedSerial");
}

std::ostream& operator<<(std::ostream& out, const FrameCase& frameCase) {
    return out << "code " << frameCase.code;
}

// A count of 0 gives an empty string.
std::string repeated(std::string_view text, size_t count) {
    std::string result;
    while (count-- > 0) {
        result += text;
    }
    return result;
}

DriverTest::DriverTest() {
    resetDriverState();
}

// The driver's state is global and would reach the next test. The body of a destructor runs before
// the members go, so the server and the clock still exist during the reset.
DriverTest::~DriverTest() {
    resetDriverState();
}

void DriverTest::connect(Transport how) {
    if (!gDevice) {
        qrel_init(0);
    }
    if (how == Transport::ThreadedSerial) {
        clock.reset();  // it cannot tell whether the driver's own threads still have something to deliver
    }
    transport = how;
    server.emplace(printer, how == Transport::Tcp ? sim::Link::Tcp : sim::Link::Serial);
    ASSERT_TRUE(reopen());
}

bool DriverTest::reopen() {
    // The result is ignored, since on the first connect there is nothing to close.
    qrel_close();
    if (transport == Transport::Tcp) {
        return qrel_open_tcpip(sim::Server::address, server->tcpPort()) == 1;
    }
    return qrel_open_serial(server->comName().c_str(), 9600, transport == Transport::ThreadedSerial ? 1 : 0) == 1;
}

std::string DriverTest::mnemonics() {
    server->settle();
    return printer.takeMnemonics();
}

StatusRecord DriverTest::lastStatus() {
    StatusRecord status;
    EXPECT_EQ(qrel_get_last_error(&status), 1);
    return status;
}

void DriverTest::enableLog() {
    ASSERT_EQ(qrel_enable_log(platform::pathToText(folder / "logs" / "printer").c_str()), 1);
}

std::vector<std::string> DriverTest::logLines() const {
    // With the error code a missing folder does not throw; it yields the end iterator, and so no
    // lines.
    std::error_code missing;
    const std::filesystem::directory_iterator entries(folder / "logs" / "printer", missing);
    std::vector<std::string> lines;
    // The set sorts the paths, because a directory is listed in no particular order.
    for (const std::filesystem::path& path : std::set<std::filesystem::path>(begin(entries), end(entries))) {
        std::ifstream file(path);
        for (std::string line; std::getline(file, line);) {
            // Keeps what follows the first bracket. In a line without one, find gives npos, and
            // npos + 1 wraps to 0, so the whole line stays.
            lines.push_back(line.substr(line.find(']') + 1));
        }
    }
    return lines;
}

void PrinterTest::printerSends(std::string_view bytes) {
    // The answer must be in place before the request for the clock goes out, as that request is
    // what makes the printer send it.
    printer.answer("#c", bytes);
    ASSERT_EQ(run(QREL_REQUEST_CLOCK), 0);
}

TEST_P(SentFrames, ReachThePrinterByteForByte) {
    // Copied, because qrel_ioctrl takes a pointer to writable memory and the parameters are const.
    for (FrameCase frameCase : GetParam()) {
        void* const record = frameCase.record.empty() ? nullptr : frameCase.record.data();
        printer.answer(enq, "\x64");  // a closing is accepted although no document is open
        EXPECT_EQ(qrel_ioctrl(frameCase.code, record, 0, 0), 0) << frameCase;
        EXPECT_EQ(sent(), frameCase.expected) << frameCase;
    }
}

TEST_P(SentFrames, FailWithoutARecordOrAConnection) {
    for (const FrameCase& frameCase : GetParam()) {
        // This overload of run passes a null record, so codes that work without one are left out.
        if (!frameCase.record.empty()) {
            EXPECT_EQ(run(frameCase.code, checkAndFetch | QREL_COMPARE_AMOUNTS), -1) << frameCase;
        }
    }
    EXPECT_EQ(sent(), "");
    qrel_close();
    for (FrameCase frameCase : GetParam()) {
        EXPECT_EQ(qrel_ioctrl(frameCase.code, frameCase.record.data(), 0, 0), -1) << frameCase;
    }
}

}  // namespace quorel
