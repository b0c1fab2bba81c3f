// The base transport and its two clients, against the simulated device.
#include <gmock/gmock.h>

#include "devices/server.hpp"
#include "devices/stx_device.hpp"
#include "platform/serial_port.hpp"
#include "runtime/exceptions.hpp"
#include "stx/link/direct_clients.hpp"
#include "stx/link/transport.hpp"
#include "stx/stx_test_support.hpp"

namespace morw::ecr {
namespace {

using stx::answerWithField;
using stx::thrownBy;
using testing::ElementsAre;

/// The clients wait in real time, so only a test that sits a time-out out takes the short one.
constexpr int32_t patientSeconds = 20;
constexpr int32_t hastySeconds = 1;
constexpr int32_t baud = 115200;

data::TcpParams tcpParams(const sim::Server& server, int32_t timeout = patientSeconds) {
    return {sim::Server::address, server.tcpPort(), timeout};
}

data::UsbParams usbParams(const sim::Server& server, int32_t timeout = patientSeconds) {
    // Some systems count their ports from 0.
    const bool countsFromZero = platform::numberedSerialDevicePath(0) == platform::serialDevicePath("COM1");
    return {server.comPort() - (countsFromZero ? 1 : 0), baud, timeout, 0};
}

struct FrameLog : out::LoggerInterface {
    void frameOut(const DateTime&, Text bytes, Text, int32_t) override { frames.push_back(">" + std::string(bytes)); }
    void frameIn(const DateTime&, Text bytes, Text, int32_t) override { frames.push_back("<" + std::string(bytes)); }

    std::vector<std::string> frames;
};

class DirectConnection : public testing::TestWithParam<sim::Link> {
protected:
    bool onTcp() const { return GetParam() == sim::Link::Tcp; }

    bool connect(int32_t timeout = patientSeconds) {
        return onTcp() ? transport.connect(tcpParams(server, timeout)) : transport.connect(usbParams(server, timeout));
    }

    std::string execute(const std::string& command, const std::string& data = "") {
        stx::Buffer response;
        transport.execute(stx::section(data), response, command);
        return stx::readable(response);
    }

    sim::StxDevice device;
    sim::Server server{device, GetParam()};
    Transport transport;
};

INSTANTIATE_TEST_SUITE_P(Links, DirectConnection, testing::Values(sim::Link::Tcp, sim::Link::Serial),
                         testing::PrintToStringParamName());

TEST_P(DirectConnection, NumbersItsRequestsAndLogsBothFrames) {
    FrameLog log;
    transport.setLogger(&log);
    ASSERT_TRUE(connect());
    device.answer("XTR", "A1;B|C2");
    EXPECT_EQ(execute("XTR"), "A1;B|C2");
    EXPECT_EQ(server.takeReceived(), sim::frame("", "XTR"));

    log.frames.clear();
    device.next(answerWithField("|B7"));
    EXPECT_EQ(execute("YYR", "J"), "B7");
    EXPECT_EQ(server.takeReceived(), sim::frame("2", "YYR|J"));
    EXPECT_THAT(log.frames, ElementsAre(">" + sim::frame("2", "YYR|J"), "<" + sim::frame("2", "|B7")));
}

TEST_P(DirectConnection, LogsNeitherThePairingCodeNorTheLoginWhateverTheDeviceAnswers) {
    FrameLog log;
    transport.setLogger(&log);
    ASSERT_TRUE(connect());
    const auto raw = [](std::string header, std::string data) {
        return [=](const sim::StxRequest& request) {
            return sim::raw(sim::frame(std::to_string(request.id) + header, data));
        };
    };
    // The host gets what it always got; the log shows of the answer only what the driver knows to be harmless.
    const struct {
        sim::Script<std::string, sim::StxRequest>::OneShot reply;
        std::string data;
        std::string shown;
    } cases[] = {
        {"B1|Atill-7", "B1|Atill-7", "0|B1|A" + std::string(6 + 4, '*')},
        {raw("|SA", "Atill-7|B1"), "Atill-7|B1", std::string(10 + 4, '*')},
        {raw("", "OPU|A1234567890|B4711"), "OPU|A1234567890|B4711", std::string(21 + 4, '*')},
        {raw("|SA||||P", "0|B1|Atill-7"), "B1|Atill-7", std::string(12 + 4, '*')},
    };
    for (const auto& [reply, data, shown] : cases) {
        log.frames.clear();
        device.next(reply);
        EXPECT_EQ(execute("OPU", "A1234567890|B4711"), data);
        ASSERT_EQ(log.frames.size(), 2u);
        EXPECT_EQ(log.frames[0].substr(log.frames[0].find('\x1C')), sim::section("\x1COPU|A1234567890|B********\x03"));
        const std::string& received = log.frames[1];
        EXPECT_EQ(received.substr(received.find('\x1C') + 1), sim::section(shown) + "\x03") << data;
    }
}

TEST_P(DirectConnection, TheErrorNumberIsNoPartOfTheData) {
    ASSERT_TRUE(connect());
    const std::pair<std::string, std::string> cases[] = {
        {"0|;a.1", "a.1"}, {"00|A1", "A1"}, {"0", ""}, {"", ""}, {"|7|A1", "7|A1"}, {"A1|B2", "A1|B2"},
    };
    for (const auto& [field, data] : cases) {
        device.next(answerWithField(field));
        EXPECT_EQ(execute("YAR"), data) << field;
    }
}

TEST_P(DirectConnection, ARefusalIsAnErrorWithTheDevicesNumber) {
    ASSERT_TRUE(connect());
    const std::pair<std::string, int32_t> cases[] = {{"1103|refused", 1103}, {"7", 7}, {"99999999999", 0}};
    for (const auto& [field, number] : cases) {
        device.next(answerWithField(field));
        const auto failure = thrownBy<morw::ex::ExtendedError>([&] { execute("LOR"); });
        EXPECT_EQ(failure.code(), 254);
        EXPECT_EQ(failure.extendedCode(), number);
    }
}

TEST_P(DirectConnection, ADamagedOrForeignAnswerIsRefusedAndTheConnectionGoesOn) {
    ASSERT_TRUE(connect());
    device.next(sim::corrupt());
    EXPECT_EQ(thrownBy<morw::ex::Generic>([&] { execute("XTR"); }).message(), "Incorrect CRC16");
    device.next(sim::raw(sim::frame("9", "")));
    const auto failure = thrownBy<morw::ex::Generic>([&] { execute("XTR"); });
    EXPECT_EQ(failure.code(), 23);
    EXPECT_EQ(failure.message(), "Incorrect commandId");
    EXPECT_EQ(execute("XTR"), "");
}

TEST_P(DirectConnection, AnAnswerWithoutEtxEndsAtTheTimeOutAndClosesTheConnection) {
    ASSERT_TRUE(connect(hastySeconds));
    device.next(sim::raw("\x02half"));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(execute("XTR"), std::runtime_error);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(900));
    EXPECT_THROW(execute("XTR"), std::runtime_error);

    ASSERT_TRUE(connect());
    EXPECT_EQ(execute("XTR"), "");
}

TEST_P(DirectConnection, NothingIsSentBeforeConnectingOrAfterDisconnecting) {
    EXPECT_THROW(execute("XTR"), ex::NotConnected);
    ASSERT_TRUE(connect());
    ASSERT_TRUE(connect());
    transport.disconnect();
    EXPECT_THROW(execute("XTR"), std::runtime_error);
    EXPECT_EQ(server.takeReceived(), "");
}

std::string ask(Client& client) {
    return stx::readable(client.query(stx::section(sim::frame("", "XTR"))));
}

TEST(TcpClientTest, ReturnsWhatCameWithTheAnswerUpToAZeroByte) {
    sim::StxDevice device;
    sim::Server server(device, sim::Link::Tcp);
    TcpClient client(tcpParams(server));
    ASSERT_TRUE(client.connect());
    ASSERT_TRUE(client.connect());
    EXPECT_EQ(server.connectionCount(), 1);

    device.next(sim::raw("one\x03two"));
    EXPECT_EQ(ask(client), "one\x03two");
    device.next(sim::raw(sim::bytes({'a', 0, 'b', 3})));
    EXPECT_EQ(ask(client), "a");
    device.next(sim::hangUp());
    EXPECT_THROW(ask(client), std::runtime_error);
}

TEST(UsbClientTest, KeepsZeroBytes) {
    sim::StxDevice device;
    sim::Server server(device, sim::Link::Serial);
    UsbClient client(usbParams(server));
    ASSERT_TRUE(client.connect());
    ASSERT_TRUE(client.connect());
    device.next(sim::raw(sim::bytes({'a', 0, 'b', 3})));
    EXPECT_EQ(ask(client), sim::bytes({'a', 0, 'b', 3}));
}

TEST(DirectConnect, OnlyAnUnreachableDeviceCostsTheTransportItsClass) {
    sim::StxDevice device;
    const data::TcpParams vacated = tcpParams(sim::Server(device, sim::Link::Tcp));
    Transport transport;
    transport.setEcrClass(30, 173);

    EXPECT_THROW(transport.connect(data::UsbParams(60000, baud, hastySeconds, 0)), std::runtime_error);
    EXPECT_EQ(transport.ecrClass(), 30);

    EXPECT_FALSE(transport.connect(vacated));
    EXPECT_THROW(transport.ecrClass(), ex::NotConnected);

    const sim::Server server(device, sim::Link::Tcp);
    EXPECT_TRUE(transport.connect(tcpParams(server)));
    EXPECT_EQ(transport.ecrClass(), 0);
    transport.setEcrClass(35, 177);
    EXPECT_TRUE(transport.connect(tcpParams(server)));
    EXPECT_EQ(transport.ecrClass(), 35);
}

}  // namespace
}  // namespace morw::ecr
