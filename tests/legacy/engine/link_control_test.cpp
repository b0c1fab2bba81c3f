#include "legacy/engine/link_control.hpp"

#include "devices/full_listener.hpp"
#include "legacy/engine/byte_link.hpp"
#include "legacy/engine/device_data.hpp"
#include "legacy/engine/engine_fixture.hpp"
#include "legacy/engine/network_adapter.hpp"
#include "legacy/engine/serial_ports.hpp"
#include "legacy/engine/tcp_link.hpp"
#include "morwick/legacy.hpp"
#include "morwick/morwick.h"

namespace morw::legacy {
namespace {

using namespace std::chrono_literals;
using sim::Link;
using testing::ElementsAre;

using LinkControlTest = EngineTest;

TEST_F(LinkControlTest, OpeningAgainReconnectsUnlessTheLinkIsKeptOpen) {
    connect();
    ReopenLegacyLink();
    EXPECT_EQ(server->connectionCount(), 2);

    UstawieniePozostawiacOtwartyPortSzeregowy(1);
    RefreshIdentificationRequested = false;
    LegacyTcpPort = 0;
    CloseLegacyLink();
    OpenLegacyLink();
    EXPECT_EQ(runFrame("XTR"), 0);
    EXPECT_EQ(server->connectionCount(), 2);
    EXPECT_FALSE(RefreshIdentificationRequested);

    UstawieniePozostawiacOtwartyPortSzeregowy(256);
    EXPECT_FALSE(LegacyLinkOpen);
    EXPECT_EQ(NetUseCount, 0);
    EXPECT_TRUE(RefreshIdentificationRequested);
}

TEST_F(LinkControlTest, ChangingTheKindOfLinkClosesTheOneThatWasOpen) {
    sim::StxDevice networkDevice;
    const sim::Server network(networkDevice, Link::Tcp);
    connect(Link::Serial);
    aimAt(network);
    OpenLegacyLink();
    EXPECT_EQ(handleOfSlot(currentPortSlot()), nullptr);
    EXPECT_EQ(runFrame("XTR"), 0);

    aimAt(*server);
    OpenLegacyLink();
    EXPECT_EQ(NetUseCount, 0);
    EXPECT_FALSE(TcpSend("x"));
    EXPECT_EQ(runFrame("FNR"), 0);
    EXPECT_THAT(networkDevice.takeRequests(), ElementsAre("XTR"));
    EXPECT_THAT(device.takeRequests(), ElementsAre("FNR"));
}

TEST_F(LinkControlTest, AFailedOpenLeavesNothingOpen) {
    const auto codeOfFailedOpen = [] {
        OpenLegacyLink();
        EXPECT_FALSE(LegacyLinkOpen);
        EXPECT_EQ(NetUseCount, 0);
        EXPECT_EQ(handleOfSlot(currentPortSlot()), nullptr);
        return LegacyErrorByte;
    };
    serve(Link::Tcp);
    server.reset();
    EXPECT_EQ(codeOfFailedOpen(), 65);
    EXPECT_FALSE(CloseTcpLink()) << "the socket is closed already";
    LegacyHostName = "";
    EXPECT_EQ(codeOfFailedOpen(), 67);

    LegacyLinkKind = LinkKind{3};
    EXPECT_EQ(codeOfFailedOpen(), 0);

    serve(Link::Serial);
    EXPECT_NE(OpenComPort(LegacyPortNumber, 9600, 3, 3, Parity{9}), 0u);
    EXPECT_TRUE(ProbeComPort(LegacyPortNumber));
    LegacyPortNumber = 255;
    EXPECT_EQ(codeOfFailedOpen(), 0);
    EXPECT_EQ(OpenLptPort(255, 9600, 3, 3), 1u);
}

// As a device that is switched off or behind a firewall does, the listener leaves every request unanswered.
TEST_F(LinkControlTest, AnUnansweredConnectFailsAfterTheTimeoutOrTheConnectionsDefault) {
    const sim::FullListener listener;
    LegacyLinkKind = LinkKind::Tcp;
    LegacyHostName = sim::Server::address;
    LegacyTcpPort = listener.port();
    for (const auto& [seconds, wait] : {std::pair(2, 2s), std::pair(0, 10s)}) {
        LegacyNetTimeoutSec = seconds;
        const auto before = clock.skipped();
        OpenLegacyLink();
        EXPECT_FALSE(LegacyLinkOpen);
        EXPECT_EQ(LegacyErrorByte, 65);
        EXPECT_EQ(NetUseCount, 0);
        EXPECT_EQ(clock.skipped() - before, wait) << seconds;
    }
}

TEST_F(LinkControlTest, AHostNameIsStoredBackAsItsAddress) {
    serve(Link::Tcp);
    LegacyHostName = "localhost";
    OpenLegacyLink();
    EXPECT_TRUE(LegacyLinkOpen);
    EXPECT_EQ(LegacyHostName, "127.0.0.1");
}

TEST_F(LinkControlTest, TheAddressOfALinkTellsApartWhatMayBeAnotherDevice) {
    const auto addressAfter = [](const auto& change) {
        change();
        OpenLegacyLink();
        EXPECT_TRUE(LegacyLinkOpen);
        return OpenedLinkAddress;
    };
    const auto nothing = [] {};
    sim::StxDevice otherDevice;
    for (const Link link : {Link::Tcp, Link::Serial}) {
        SCOPED_TRACE(testing::PrintToString(link));
        resetEngine();
        serve(link);
        const sim::Server other(otherDevice, link);
        const LinkAddress first = addressAfter(nothing);
        EXPECT_EQ(addressAfter(nothing), first);
        EXPECT_EQ(addressAfter([] { LegacyDeviceAddress = 3; }), first) << "nothing chooses a device by it";
        if (link == Link::Tcp) {
            EXPECT_EQ(addressAfter([] { LegacyHostName = "localhost"; }), first);
        } else {
            // Behind a multiplexer each address is a device of its own.
            LegacyMultiplexerMode = MultiplexerMode::AddressByte;
            const LinkAddress third = addressAfter(nothing);
            EXPECT_NE(third, first);
            EXPECT_NE(addressAfter([] { LegacyDeviceAddress = 4; }), third);
            LegacyMultiplexerMode = MultiplexerMode::None;
            // A network adapter selects the channel only once its address is known, and takes 0 for 1. Here it
            // does not answer, so the link closes, and its address stays.
            NetworkAdapterInUse = true;
            EXPECT_EQ(addressAfter(nothing), first) << "nothing selects a channel";
            NetworkAdapterAddress = sim::Server::address;
            LegacyDeviceAddress = 0;
            OpenLegacyLink();
            const LinkAddress behindAdapter = OpenedLinkAddress;
            EXPECT_NE(behindAdapter, first);
            LegacyDeviceAddress = 1;
            OpenLegacyLink();
            EXPECT_EQ(OpenedLinkAddress, behindAdapter);
            NetworkAdapterInUse = false;
            NetworkAdapterAddress.clear();
        }
        EXPECT_NE(addressAfter([&] { aimAt(other); }), first);
        CloseLegacyLink();
    }
}

TEST_F(LinkControlTest, ATcpTimeoutOfZeroFailsAtOnceAndALongOneDoesNotWrap) {
    serve(Link::Tcp);
    for (const auto& [seconds, code] : {std::pair(0, 64), std::pair(4'294'968, 0), std::pair(-1, 0)}) {
        LegacyNetTimeoutSec = seconds;
        OpenLegacyLink();
        EXPECT_EQ(runFrame("XTR"), code) << seconds;
    }
    EXPECT_EQ(clock.skipped(), 0ms);
}

TEST_F(LinkControlTest, ASerialPortSettlesAfterOpeningAndAfterEachConfiguration) {
    serve(Link::Serial);
    LegacyReadTimeoutSec = 7;
    LegacyParityMode = Parity::Odd;
    OpenLegacyLink();
    EXPECT_THAT(log.debugs, ElementsAre("WriteTimeout = 3 ReadTimeout = 7"));
    EXPECT_EQ(clock.takePauses(), std::vector(4, 50ms));
    EXPECT_EQ(LegacyPortTable[1].settings.parity, Parity::Odd);
    EXPECT_EQ(portNumberOfSlot(1), server->comPort());

    const std::pair<int32_t, platform::Milliseconds> flushWaits[] = {
        {300, 64ms}, {600, 32ms}, {1200, 16ms}, {2400, 8ms}, {4800, 4ms}, {9600, 2ms}, {14400, 2ms}, {19200, 1ms},
    };
    for (const auto& [baud, wait] : flushWaits) {
        LegacyBaudRate = baud;
        applyBaudRate();
        EXPECT_TRUE(FlushLegacyPort());
        EXPECT_THAT(clock.takePauses(), ElementsAre(50ms, 50ms, wait));
        EXPECT_EQ(baudOfSlot(1), baud);
    }
}

TEST_F(LinkControlTest, SerialTimeoutsHoldUntilTheNextConfiguration) {
    const auto waitForNothing = [this] {
        const auto before = clock.skipped();
        EXPECT_FALSE(tryReceiveLegacyByte());
        return (clock.skipped() - before).count();
    };
    connect(Link::Serial);
    log.debugs.clear();
    EXPECT_TRUE(SetSerialTimeouts(100, 30'000));
    EXPECT_NEAR(waitForNothing(), 120'000, 100);
    EXPECT_EQ(log.debugs,
              std::vector<std::string>(3, "byte OdbierzZPortuSzeregowego()::ReadByte(&CoZwrocic) BylTimeout = 1"));

    EXPECT_EQ(ConfigureSerialPort(), 0u);
    EXPECT_NEAR(waitForNothing(), 12'000, 100);
}

TEST_F(LinkControlTest, AClosedSerialPortRefusesEverything) {
    EXPECT_EQ(CzyscPortSzeregowy(), 2);
    EXPECT_EQ(ConfigureSerialPort(), 2u);
    EXPECT_EQ(GetModemStatus(), 0);
    EXPECT_FALSE(SetSerialTimeouts(1, 1) || FlushLegacyPort() || SetDtr());
    setCurrentPortSlot(255);
    EXPECT_EQ(currentPortSlot(), 1);
    EXPECT_EQ(portNumberOfSlot(255), 0);
}

TEST_F(LinkControlTest, AMultiplexerIsToldTheDevicesAddress) {
    serve(Link::Serial);
    LegacyBaudRate = 19200;
    LegacyDeviceAddress = 3;
    LegacyMultiplexerMode = MultiplexerMode::AddressByte;
    OpenLegacyLink();
    EXPECT_TRUE(LegacyLinkOpen);
    EXPECT_EQ(server->takeReceived(), "\xFE\x03");
    EXPECT_THAT(clock.takePauses(), ElementsAre(50ms, 50ms, 50ms, 50ms, 1ms, 50ms, 50ms, 50ms, 50ms, 1ms, 50ms));

    LegacyMultiplexerMode = MultiplexerMode::AddressCommand;
    SelectMultiplexerChannel();
    EXPECT_EQ(server->takeReceived(), "\x1B\x01\x03");
    EXPECT_THAT(clock.takePauses(), testing::Contains(2ms)) << "the flush at 9600 baud";
    EXPECT_EQ(baudOfSlot(1), 19200);

    CloseLegacyLink();
    SelectMultiplexerChannel();
    EXPECT_EQ(LegacyErrorByte, 52);
}

TEST_F(LinkControlTest, TheMultiplexerLinkNeedsACarrier) {
    connect(Link::Serial);
    LegacyLinkKind = LinkKind::Multiplexer;
    device.next(sim::silence());
    esc.next(sim::silence());
    EXPECT_EQ(runFrame("XTR"), 30);
    EXPECT_EQ(runEsc(35, 1), 33);
    CloseLegacyLink();
    EXPECT_EQ(runFrame("XTR"), 32);
}

using RawBytesTest = EachLinkTest;
INSTANTIATE_TEST_SUITE_P(Engine, RawBytesTest, bothLinks, testing::PrintToStringParamName());

TEST_P(RawBytesTest, TheHostsBytesAreSentFromPositionOne) {
    unsigned char data[] = "-abc";
    EXPECT_TRUE(PoslanoCiagBajtow(data, 0));
    EXPECT_FALSE(PoslanoCiagBajtow(nullptr, 3));
    EXPECT_TRUE(PoslanoCiagBajtow(data, 3));
    BufferedSerialWrite = false;
    EXPECT_TRUE(PoslanoCiagBajtow(data, 2));
    LegacyLinkMode = LinkMode::MuxPackets;
    EXPECT_TRUE(PoslanoCiagBajtow(data, 1));
    EXPECT_EQ(server->takeReceived(), "abcab");
    EXPECT_THAT(log.sent, ElementsAre("abc", "ab"));

    LegacyLinkMode = LinkMode::Direct;
    CloseLegacyLink();
    EXPECT_FALSE(PoslanoCiagBajtow(data, 3)) << "a closed link sends nothing";
}

TEST_P(RawBytesTest, ThePurgeEmptiesOnlyASerialLine) {
    server->send("xy");
    EXPECT_EQ(ReceiveLegacyByte(), 'x');
    EXPECT_EQ(CzyscPortSzeregowy(), 0);
    EXPECT_EQ(ReceivedByteCount, 0u);
    EXPECT_EQ(ReceiveLegacyByte(), byLink(0, 'y'));
    EXPECT_EQ(LegacyErrorByte, byLink(21, 0));
}

}  // namespace
}  // namespace morw::legacy
