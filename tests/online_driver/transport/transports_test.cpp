#include <chrono>

#include "devices/full_listener.hpp"
#include "online_driver/printer_fixture.hpp"
#include "online_driver/transport/base_comm.hpp"
#include "online_driver/transport/serial_line.hpp"
#include "platform/system_calls.hpp"

namespace quorel {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

class Transports : public DriverTest {
protected:
    Transports() {
        qrel_init(0);
        enableLog();
    }

    /// The log of the connections since the last call, once closed, without the first header.
    std::vector<std::string> story() {
        qrel_close();
        const std::vector<std::string> lines = logLines();
        std::filesystem::remove_all(folder / "logs");
        return {lines.begin() + 2, lines.end()};
    }

    SerialSettings serialSettings(int32_t flowControl, int32_t threaded) {
        server.emplace(printer, sim::Link::Serial);
        SerialSettings settings{"", 19200, 8, 0, 0, 0, 1000, flowControl, threaded, 1000};
        server->comName().copy(settings.port, sizeof settings.port - 1);
        return settings;
    }
};

TEST_F(Transports, TcpTellsOfItsOpening) {
    connect();
    EXPECT_THAT(story(), ElementsAre("MSG Open port", "MSG TCP Port Open OK",
                                     "MSG Params: hostname:127.0.0.1 port: " + std::to_string(server->tcpPort()),
                                     "MSG Close port"));

    EXPECT_EQ(qrel_open_tcpip("localhost", server->tcpPort()), 0);
    EXPECT_EQ(run(QREL_OPEN_DRAWER), -1);
    EXPECT_THAT(story(), ElementsAre("MSG Open port", "MSG TCP Port Open OK", StartsWith("MSG tcp write error "),
                                     "MSG Close port"));
}

TEST_F(Transports, TcpWaitsForTheHostsTimeOutButNotOnAClosedConnection) {
    server.emplace(printer, sim::Link::Tcp);
    const TcpSettings settings{"127.0.0.1", server->tcpPort(), 700};
    ASSERT_EQ(qrel_open_tcpip_ex(&settings), 1);
    EXPECT_EQ(run(QREL_READ_VERSION, PrinterVersion{}), -1);
    EXPECT_EQ(clock->skipped(), 700ms);

    printer.hangUpAt(dle);
    EXPECT_EQ(run(QREL_NO_COMMAND, checkAndFetch), -1);
    EXPECT_EQ(clock->skipped(), 700ms);
}

// As a printer that is switched off or behind a firewall does, the listener leaves every request unanswered.
TEST_F(Transports, TcpGivesUpAnUnansweredConnectAfterTheReplyTimeOutAndSaysNothingOfIt) {
    const sim::FullListener listener;
    const TcpSettings settings{"127.0.0.1", listener.port(), 700};
    EXPECT_EQ(qrel_open_tcpip_ex(&settings), 0);
    EXPECT_EQ(clock->skipped(), 700ms);
    EXPECT_THAT(story(), ElementsAre("MSG Open port", "MSG TCP Port Open OK", "MSG Close port"));

    EXPECT_EQ(qrel_open_tcpip("127.0.0.1", listener.port()), 0);
    EXPECT_EQ(clock->skipped(), 5700ms);
    EXPECT_EQ(run(QREL_OPEN_DRAWER), -1);
    EXPECT_THAT(story(), ElementsAre("MSG Open port", "MSG TCP Port Open OK", StartsWith("MSG tcp write error "),
                                     "MSG Close port"));
}

TEST_F(Transports, SerialTellsOfItsOpening) {
    const std::tuple<int32_t, int32_t, const char*> cases[] = {
        {0, 0, "Brak"}, {2, 2, "Xon/Xoff"}, {3, 0, "Hardware"}, {0, 1, "Brak threaded:1"}};
    for (const auto& [flowControl, threaded, ending] : cases) {
        const SerialSettings settings = serialSettings(flowControl, threaded);
        EXPECT_EQ(qrel_open_serial_ex(&settings), 1);
        EXPECT_THAT(story(),
                    ElementsAre("MSG Open port", "MSG Port Open OK, try set connection params...",
                                "MSG Params: portname: " + server->comName() + " baudrate: 19200 flowcontrol:" + ending,
                                "MSG Close port"));
    }
}

TEST_F(Transports, SerialThatFailedToOpenFailsEveryCommand) {
    for (const int threaded : {0, 1}) {
        EXPECT_EQ(qrel_open_serial("COM999", 9600, threaded), 0);
        EXPECT_EQ(run(QREL_OPEN_DRAWER), -1);
        EXPECT_EQ(run(QREL_READ_VERSION, PrinterVersion{}), -1);
        EXPECT_THAT(story(),
                    ElementsAre("MSG Open port", threaded == 1 ? "MSG Port Open ERROR" : "MSG Port open ERROR"));

        SerialSettings settings = serialSettings(0, threaded);
        settings.dataBits = 9;
        EXPECT_EQ(qrel_open_serial_ex(&settings), 0);
        EXPECT_EQ(run(QREL_OPEN_DRAWER), -1);
        EXPECT_EQ(story().back(), "MSG Param settings fail, closing port.");
    }
}

TEST_F(Transports, ASerialPortCanBeOpenedAgainWithoutClosing) {
    connect(Transport::ThreadedSerial);
    EXPECT_EQ(qrel_open_serial(server->comName().c_str(), 9600, 0), 1);
    EXPECT_EQ(run(QREL_NO_COMMAND, QREL_CHECK_STATUS), 0);
}

TEST_F(Transports, TheThreadedOneSendsWhatIsQueuedBeforeItCloses) {
    connect(Transport::ThreadedSerial);
    std::string text(30000, 'x');
    EXPECT_EQ(qrel_ioctrl(QREL_SEND_TEXT, text.data(), 0, 0), 0);
    EXPECT_THAT(story(), Contains("MSG WRITE ASYNC").Times(testing::Ge(3)));
    EXPECT_TRUE(sent() == frame("100;1$z" + text + '\r'));
}

// Both serial transports take a long answer from the port in blocks, and hand a request to it in one write.
TEST_F(Transports, SerialPortsReadInBlocksAndWriteARequestWhole) {
    const std::string filler(16 * 1024, 'x');
    std::string text(2000, 't');
    for (const Transport how : {Transport::Serial, Transport::ThreadedSerial}) {
        connect(how);
        printer.answer("#v", bareFrame(filler + "#RA/1"));
        ASSERT_EQ(run(QREL_REQUEST_VERSION), 0);
        platform::serialReadCalls.take();
        PrinterVersion version{};
        EXPECT_EQ(run(QREL_READ_VERSION, version), 0) << how;
        EXPECT_LE(platform::serialReadCalls.take(), filler.size() / 128) << how;
        EXPECT_STREQ(version.name, "A");
        EXPECT_STREQ(version.version, "1");

        sent();
        platform::serialWriteCalls.take();
        EXPECT_EQ(qrel_ioctrl(QREL_SEND_TEXT, text.data(), 0, 0), 0) << how;
        qrel_close();  // the threaded one's writer sends what is queued first
        EXPECT_EQ(sent(), frame("100;1$z" + text + '\r')) << how;
        EXPECT_EQ(platform::serialWriteCalls.take(), 1u) << how;
    }
}

TEST(SerialSettings, TakeTheLowByteOfEachCodeAndPreferTheHardwareHandshake) {
    const platform::LineSettings line = lineSettingsOf({"", 115200, 0x107, 2, 1, 0, 0, 3});
    EXPECT_EQ(line.baud, 115200);
    EXPECT_EQ(line.dataBits, 7);
    EXPECT_EQ(line.stopBits, platform::StopBits::Two);
    EXPECT_EQ(line.parity, platform::Parity::Odd);
    EXPECT_EQ(line.flowControl, platform::FlowControl::Hardware);
    EXPECT_EQ(lineSettingsOf({}).flowControl, platform::FlowControl::Unchanged);
}

TEST(BaseComm, CountsAPartialWriteAsFailed) {
    struct Choked : BaseComm {
        std::optional<uint8_t> read(platform::Milliseconds) override { return std::nullopt; }
        void flushInput() override {}
        bool release() override { return true; }
        size_t transmit(std::string_view bytes, Push /*push*/) override { return std::min<size_t>(bytes.size(), 3); }
    } transport;
    EXPECT_TRUE(transport.write("abc"));
    EXPECT_FALSE(transport.write("abcd"));
}

}  // namespace
}  // namespace quorel
