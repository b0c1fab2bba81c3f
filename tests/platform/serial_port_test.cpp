#include "platform/serial_port.hpp"

#include <gtest/gtest.h>

#include "devices/server.hpp"
#include "platform/echo_device.hpp"
#include "platform/system_calls.hpp"
#include "support/skipping_clock.hpp"

namespace platform {
namespace {

using namespace std::chrono_literals;

class SerialPortTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(port.open(server.comName()), 0u);
        ASSERT_EQ(port.configure({.parity = Parity::Even, .flowControl = FlowControl::Cts}), 0u);
    }

    std::string read(size_t count) {
        std::string bytes;
        while (bytes.size() < count) {
            bytes += static_cast<char>(port.readByte(10s).value());
        }
        return bytes;
    }

    EchoDevice echo;
    sim::Server server{echo, sim::Link::Serial};
    SerialPort port;
};

TEST_F(SerialPortTest, CarriesEveryByteValueUnchanged) {
    for (const FlowControl flow : {FlowControl::None, FlowControl::Hardware, FlowControl::Unchanged}) {
        ASSERT_EQ(port.configure({.baud = 115200, .flowControl = flow}), 0u);
        EXPECT_EQ(port.write(everyByteValue(), 5s), 256u);
        EXPECT_EQ(read(256), everyByteValue());
    }
}

TEST_F(SerialPortTest, ReadWaitsOutItsTimeoutOnASilentLine) {
    EXPECT_FALSE(port.readByte(0ms));
    const Deadline almostTheTimeout(90ms);
    EXPECT_FALSE(port.readByte(100ms));
    EXPECT_TRUE(almostTheTimeout.expired());
}

TEST_F(SerialPortTest, TimeoutsFollowTheReplacedClock) {
    test::SkippingClock skipping;
    EXPECT_FALSE(port.readByte(1h));
    EXPECT_EQ(skipping.skipped(), 1h);
    port.write("x", 1s);
    EXPECT_EQ(port.readByte(1h), 'x');
}

TEST_F(SerialPortTest, DiscardingDropsInputButNeverASentCommand) {
    server.send("late");
    EXPECT_EQ(port.readByte(0ms), 'l');
    EXPECT_EQ(port.discardInput(), 0u);
    EXPECT_FALSE(port.readByte(0ms));

    port.write("command", 1s);
    EXPECT_EQ(port.discardOutput(), 0u);
    EXPECT_TRUE(port.drain());
    EXPECT_EQ(read(7), "command");
}

// An answer of some kilobytes is taken from the system in blocks, not with a few calls for each byte.
TEST_F(SerialPortTest, ReadsWhatHasArrivedInBlocks) {
    std::string answer;
    while (answer.size() < 5000) {
        answer += everyByteValue();
    }
    server.send(answer);
    serialReadCalls.take();
    EXPECT_EQ(read(answer.size()), answer);
    EXPECT_LE(serialReadCalls.take(), answer.size() / 128);
    EXPECT_FALSE(port.readByte(0ms));
}

// Two answers that arrive together: the second, taken from the system with the first, comes before what arrives
// later, and even to a caller that gives it no time to wait.
TEST_F(SerialPortTest, BytesTakenAheadKeepTheirPlace) {
    test::SkippingClock skipping;
    server.send("firstsecond");
    EXPECT_EQ(read(5), "first");
    EXPECT_EQ(port.readByte(0ms), 's');
    EXPECT_EQ(port.write("request", 1s), 7u);
    EXPECT_EQ(read(12), "econdrequest");
    EXPECT_FALSE(port.readByte(1h));
    EXPECT_EQ(skipping.skipped(), 1h);
}

TEST_F(SerialPortTest, PseudoTerminalTakesParityChangesAndShowsNoModemLines) {
    EXPECT_EQ(port.configure({.parity = Parity::Odd, .flowControl = FlowControl::Cts}), 0u);
    EXPECT_EQ(port.configure({.baud = 14400}), 0u);
    EXPECT_TRUE(port.setDtr(true));
    EXPECT_TRUE(port.setRts(true));
    EXPECT_FALSE(port.modemLines().cts);
}

TEST_F(SerialPortTest, RefusesImpossibleSettings) {
    EXPECT_NE(port.configure({.baud = 0}), 0u);
    EXPECT_NE(port.configure({.dataBits = 9}), 0u);
    EXPECT_NE(port.configure({.parity = Parity{5}}), 0u);
    EXPECT_NE(port.configure({.stopBits = StopBits{3}}), 0u);
}

TEST(SerialPort, ClosedPortFailsEverything) {
    SerialPort port;
    EXPECT_NE(port.open("COM254"), 0u);
    EXPECT_FALSE(port.isOpen());
    EXPECT_EQ(port.configure({}), SerialPort::notOpen);
    EXPECT_EQ(port.discardInput(), SerialPort::notOpen);
    EXPECT_EQ(port.write("x", 1s), 0u);
    EXPECT_FALSE(port.readByte(1h));
    EXPECT_FALSE(port.modemLines().cts);
}

}  // namespace
}  // namespace platform
