// What needs a line that can die or that delivers in one piece, or a port of any name.

#include <stdlib.h>

#include <chrono>
#include <thread>

#include "online_driver/printer_fixture.hpp"
#include "platform/serial_port.hpp"

namespace quorel {
namespace {

using namespace std::chrono_literals;
using SerialFaults = DriverTest;

TEST_F(SerialFaults, ADeadLineFailsTheCommand) {
    connect(Transport::Serial);
    server.reset();
    EXPECT_EQ(run(QREL_OPEN_DRAWER), -1);
}

TEST_F(SerialFaults, ADeadLineFailsTheCommandAfterTheOneThatTheWriterLost) {
    connect(Transport::ThreadedSerial);
    enableLog();
    server.reset();
    EXPECT_EQ(run(QREL_OPEN_DRAWER), 0);
    const auto hasFailed = [&] { return testing::Value(logLines(), Contains(testing::StartsWith("MSG Error no:"))); };
    for (const platform::Deadline deadline(5s); !hasFailed() && !deadline.expired();) {
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(run(QREL_OPEN_DRAWER), -1);
}

TEST_F(SerialFaults, BytesBehindAnAnswerAreNotLeftWithTheReaderThread) {
    connect(Transport::ThreadedSerial);
    for (int round = 0; round < 20; ++round) {
        printer.answer("#v", bareFrame("#RA/1") + repeated("\x64", 500));
        printer.refuse("$d", 4);
        run(QREL_REQUEST_VERSION);
        ASSERT_EQ(run(QREL_READ_VERSION, PrinterVersion{}), 0);
        ASSERT_EQ(run(QREL_OPEN_DRAWER, QREL_FETCH_ERROR), 4);
    }
}

TEST_F(SerialFaults, ThePortNameIsCutToNineCharacters) {
    connect(Transport::Serial);
    setenv("SERIAL_COM12345", platform::serialDevicePath(server->comName()).c_str(), 1);
    EXPECT_EQ(qrel_open_serial("COM012345678", 9600, 0), 1);
    unsetenv("SERIAL_COM12345");
}

}  // namespace
}  // namespace quorel
