/*
 * Checks what connecting to a simulated device sends, which error codes the host gets, and what
 * the driver remembers from one connection to the next. A test scripts the simulator first,
 * through `device` for text frames and `esc` for byte commands, then connects and compares the
 * recorded traffic. Taking the records empties them, so a later expectation sees just what was
 * sent since. State held by the driver outlives a reconnect, and `reload` is called where a case
 * must start without it.
 */
#include "api/api_fixture.hpp"
#include "api/facade/connection_state.hpp"
#include "api/facade/document_state.hpp"
#include "devices/full_listener.hpp"
#include "legacy/engine/link_settings.hpp"
#include "legacy/engine/serial_ports.hpp"

namespace {

using namespace std::chrono_literals;
using morw::api::document;
using sim::bytes;
using sim::EscRequest;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Connection = test::ApiTest;

class ConnectionOnEachLink : public test::ApiTest, public testing::WithParamInterface<sim::Link> {};
INSTANTIATE_TEST_SUITE_P(Links, ConnectionOnEachLink, testing::Values(sim::Link::Tcp, sim::Link::Serial),
                         testing::PrintToStringParamName());

TEST_P(ConnectionOnEachLink, ProbesIdentifiesAndReadsTheCodePageOfAnStxDevice) {
    device.becomeStxModel(30);
    device.codePage = "MAZOVIA";
    ASSERT_EQ(connect(GetParam()), 0);
    // The bare XTR is the probe and `XTR|^` the identification. The code page comes last, with
    // `XHR|w`.
    EXPECT_THAT(takeFrames(), ElementsAre("XTR", "XTR|^", "YSR|R4", "YSR|R4", "XHR|w"));

    int32_t model = 0, version = 0;
    EXPECT_EQ(DeviceType(&model, &version), 0);
    EXPECT_EQ(std::pair(model, version), std::pair(30, 1));
    // Model and version were learned while connecting, so asking for them costs no traffic.
    EXPECT_THAT(takeFrames(), IsEmpty());
    EXPECT_EQ(xIsCodePage1250(), 2);
}

TEST_P(ConnectionOnEachLink, FallsBackToTheByteProtocolWhenTheTextProbeIsNotAnswered) {
    device.becomeEscModel(14, 3);
    device.codePage = "MAZOVIA";
    ASSERT_EQ(connect(GetParam()), 0);
    EXPECT_THAT(takeFrames(), ElementsAre("XTR"));
    // The name in the last command is padded to a fixed width: 9 letters of `code_page` and 31
    // blanks make 40 bytes, after a leading byte 2.
    EXPECT_THAT(takeCommands(),
                ElementsAre(EscRequest{255}, EscRequest{255}, EscRequest{254}, EscRequest{149},
                            EscRequest{132, std::string(16, '\0')}, EscRequest{149}, EscRequest{149}, EscRequest{148},
                            EscRequest{149}, EscRequest{195}, EscRequest{207, "\2code_page" + std::string(31, ' ')}));
    EXPECT_EQ(xProgramVersion(), 3);
    EXPECT_EQ(xIsCodePage1250(), 2);
}

TEST_P(ConnectionOnEachLink, AByteDeviceLogsNoErrorButThatOfARefusedTextProbe) {
    for (const auto& [model, errorCount] : {std::pair{14, 0u}, {29, 3u}}) {
        reload();
        device.becomeEscModel(model);
        ASSERT_EQ(connect(GetParam()), 0);
        const std::string log = logText();
        std::vector<std::string> errors;
        // Searching on from `at + 1` steps past the entry just found. An entry without a newline
        // after it is still taken whole, because `substr` clamps the huge count that `npos - at`
        // gives.
        for (size_t at = log.find("|ERROR"); at != std::string::npos; at = log.find("|ERROR", at + 1)) {
            errors.push_back(log.substr(at, log.find('\n', at) - at));
        }
        ASSERT_EQ(errors.size(), errorCount) << log;
        if (!errors.empty()) {
            EXPECT_THAT(errors.back(), testing::EndsWith("| ErrorNo = 254"));
            // Comparing the last error with the first `1B FF`, which is ESC and command 255, puts
            // all the errors ahead of the byte protocol's first command.
            EXPECT_LT(log.rfind("|ERROR"), log.find("1B FF"));
        }
    }
}

TEST_P(ConnectionOnEachLink, SilentLineGivesAReceiveTimeoutAndEndsTheConnection) {
    // Both protocols have to be silenced: with the text probe alone unanswered, the driver would
    // go on to connect by byte commands.
    device.next(sim::silence());
    esc.next(sim::silence());
    EXPECT_EQ(connect(GetParam()), 21);
    EXPECT_EQ(LastError(), 21);
    // This call gives 0 on both links, so its outcome shows only in `LastError`.
    EXPECT_EQ(xReadStatus(0), 0);
    EXPECT_EQ(LastError(), GetParam() == sim::Link::Tcp ? 21 : 2) << "only the TCP address outlives the connection";
}

TEST_F(Connection, LinkThatCannotBeOpenedGivesTwo) {
    EXPECT_EQ(CommunicationInit(254, 9600, 5), 2);
    EXPECT_EQ(CommunicationInit2("", 1, 5), 2);
    // A null address is an argument error, whereas an empty one counts as a link that does not
    // open. The calls below still give 2, not this 225.
    EXPECT_EQ(CommunicationInit2(nullptr, 1, 5), 225);
    int32_t codePage = 0;
    EXPECT_EQ(IsCodePage1250(&codePage), 2);
    EXPECT_EQ(LastError(), 2);
}

TEST_F(Connection, EveryModelIsRecognisedByItsAnswers) {
    for (int model = 15; model <= 45; ++model) {
        SCOPED_TRACE(model);
        connectStx(model);
    }
    // Models 15, 16, 17, 19, 29, 30, 33 and 34 are met over both protocols. Those from 1 to 14 and
    // 46 appear only in this list.
    for (const int model : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19, 29, 30, 33, 34, 46}) {
        SCOPED_TRACE(model);
        connectEsc(model);
    }
}

TEST_F(Connection, StxTypesGiveTheirModelAndSomeTheirVersion) {
    const struct {
        std::string answer;
        int model, version;
    } cases[] = {
        {"B|C172|D|E3|F|^A|GFP", 46, 3},  {"B|C182|D|E7|F|^A|GFP", 37, 7},  {"B|C4000|D|E5|F|^A|GFP", 24, 5},
        {"B|C4001|D|E5|F|^A|GFP", 28, 5}, {"B|C184|D|E9|F|^A|GFP", 42, 1},  {"B|C277|D|E9|F|^A|GFP", 38, 1},
        {"B|C281|D|E9|F|^A|GFP", 40, 1},  {"B|C1234|D|E9|F|^A|GFP", 46, 1}, {"B|C174|D|E2", 41, 2},
    };
    // The digit after E is the version for some types only: `C182` with `E7` gives model 37,
    // version 7, but `C184` with `E9` gives model 42, version 1. Type 1234 has no model of its own
    // and gives 46.
    for (const auto& [answer, model, version] : cases) {
        // The reload drops the version held from the row before, which a type that tells none
        // would otherwise show. Forcing STX keeps the unknown type 1234 on text frames.
        reload("ForceProtocol=STX");
        device.answer("XTR", answer);
        ASSERT_EQ(connect(), 0) << answer;
        EXPECT_EQ(std::pair(xDeviceType(), xProgramVersion()), std::pair(model, version)) << answer;
    }
}

TEST_F(Connection, AModelThatTellsNoVersionGetsTheLastOneHeld) {
    const struct {
        bool stx;
        int model, version;
    } steps[] = {{true, 42, 1}, {true, 38, 2}, {true, 42, 2},  {false, 3, 0},
                 {true, 42, 0}, {true, 38, 2}, {false, 46, 0}, {true, 42, 0}};
    // Model 42 tells no version, so it shows the one before it: 1 at the start, 2 after model 38,
    // and 0 after byte models 3 and 46.
    for (const auto& [stx, model, version] : steps) {
        stx ? device.becomeStxModel(model) : device.becomeEscModel(model);
        // Only the first step connects from nothing. The others reconnect within the same load,
        // since a reload would lose the held version.
        ASSERT_EQ(server ? reconnect() : connect(), 0) << model;
        int32_t toldModel = 0, toldVersion = 0;
        EXPECT_EQ(DeviceType(&toldModel, &toldVersion), 0);
        EXPECT_EQ(std::pair(toldModel, toldVersion), std::pair(model, version));
    }
}

TEST_F(Connection, UnknownStxDeviceIsDrivenByByteCommandsUnlessStxIsForced) {
    device.answer("XTR", "B|C1234|D|E1|F|^A|GFP");
    ASSERT_EQ(connect(), 0);
    EXPECT_THAT(takeCodes(), testing::Contains(35));

    device.clearRecords();
    // With text frames forced, the bare XTR probe is left out and connecting begins with `XTR|^`.
    forceProtocol(2);
    ASSERT_EQ(reconnect(), 0);
    EXPECT_THAT(takeFrames(), ElementsAre("XTR|^", "YSR|R4", "YSR|R4", "XHR|w"));
    EXPECT_THAT(takeCodes(), IsEmpty());
}

TEST_F(Connection, FailedIdentificationNeverReusesThePreviousDevice) {
    connectStx(33);
    // Forcing the protocol makes the identification the first XTR sent, so the scripted replies
    // below meet it and not the probe.
    forceProtocol(2);
    device.next("XTR", sim::refuse(50));
    // A refused identification still connects, but as model 46 and not as the earlier 33. An
    // unanswered one fails the connection.
    ASSERT_EQ(reconnect(), 0);
    EXPECT_EQ(morw::api::modelCode(), 46);

    device.next("XTR", sim::silence());
    EXPECT_EQ(reconnect(), 64);
}

TEST_F(Connection, FailedTypeReadLeavesTheKnownModel) {
    connectEsc(12);
    esc.next(254, sim::silence());
    int32_t model = -1, version = -1;
    // On failure the host's variable keeps its -1.
    EXPECT_EQ(DeviceType(&model, &version), 64);
    EXPECT_EQ(model, -1);

    esc.next(255, sim::nak());
    // This form can return only a model, so it gives the known 12 and the failure shows in
    // `LastError` alone.
    EXPECT_EQ(xDeviceType(), 12);
    EXPECT_EQ(LastError(), 24);
    EXPECT_EQ(DeviceType(nullptr, &version), 225);
}

TEST_F(Connection, CancelsAReceiptLeftOpenOnAnStxDevice) {
    device.becomeStxModel(21);
    // `YSR|R4` reads this group. The bit set here makes the driver send `LCL|RB`, then read groups
    // 2 and 3 before it goes on to the code page.
    device.statusGroups[4] = 0x400;
    ASSERT_EQ(connect(), 0);
    EXPECT_THAT(takeFrames(), ElementsAre("XTR", "XTR|^", "YSR|R4", "YSR|R4", "LCL|RB", "YSR|R2", "YSR|R3", "XHR|w"));
}

TEST_F(Connection, FailedCancelStillConnectsAndKeepsTheReceiptOpen) {
    connectStx(21);
    document.receiptOpen = true;
    device.statusGroups[4] = 0x100;
    device.next("LCL", sim::refuse(50));
    EXPECT_EQ(reconnect(), 0);
    EXPECT_EQ(LastError(), 0);

    // The refused cancel did not fail the connection, but the receipt still counts as open, and
    // that makes this call fail with 200.
    int32_t codePage = -1;
    EXPECT_EQ(IsCodePage1250(&codePage), 200);
    EXPECT_EQ(LastError(), 200);
}

TEST_F(Connection, ByteDeviceWithNothingToCancelClosesTheDriversReceipt) {
    connectEsc(12);
    document.receiptOpen = document.invoiceOpen = true;
    document.receiptItemCount = 2;
    document.receiptPayments[0].name = "KARTA";
    // Command 35 is the cancel. This refusal means that there was nothing to cancel, so the driver
    // drops its own record of the receipt, items and payment names included.
    esc.next(35, sim::refuse('?'));
    EXPECT_EQ(reconnect(), 0);
    EXPECT_FALSE(document.receiptOpen || document.invoiceOpen || document.receiptItemCount != 0);
    EXPECT_THAT(document.receiptPayments[0].name, IsEmpty());
}

TEST_F(Connection, CodePageIsReadAsEachModelCanTellIt) {
    const struct {
        int model;
        std::string codePage;
        int expected;
        std::vector<int> commands;
    } cases[] = {
        {7, "CP1250", 0, {}},         {8, "CP1250", 1, {195}},       {12, "MAZOVIA", 0, {195}},
        {13, "CP852", 0, {195, 207}}, {14, "CP1250", 1, {195, 207}}, {15, "MAZOVIA", 2, {}},
    };
    // What can be told depends on the commands a model gets. Model 7 is sent none and gives 0 even
    // for CP1250. Model 12 is sent 195 alone and gives 0 for MAZOVIA, where model 15 gives 2.
    for (const auto& [model, codePage, expected, commands] : cases) {
        device.codePage = codePage;
        connectEsc(model);
        EXPECT_EQ(xIsCodePage1250(), expected) << model;
        EXPECT_EQ(takeCodes(), commands) << model;
    }
}

TEST_F(Connection, UnknownCodePageFailsTheConnection) {
    device.becomeStxModel(30);
    // The name is read as the last step of connecting, so an unknown one fails the whole call
    // although the device was identified.
    device.codePage = "UTF8";
    EXPECT_EQ(connect(), 23);
}

TEST_F(Connection, BodiesReconnectAfterCommunicationEndButNotAfterClosePort) {
    connectStx(30);
    EXPECT_EQ(ClosePort(), 0);
    xIsCodePage1250();
    EXPECT_EQ(LastError(), 63);
    // The count shows that the failed call did not open a second link.
    EXPECT_EQ(server->connectionCount(), 1);

    EXPECT_EQ(CommunicationEnd(), 0);
    EXPECT_EQ(xIsCodePage1250(), 1);
    EXPECT_EQ(server->connectionCount(), 2);
}

TEST_F(Connection, ReopeningKeepsTheDeviceButANewConnectionNeverDoes) {
    using morw::api::connection;
    connectStx(30);
    // These two flags make the next call open the link again without identifying the device:
    // neither XTR nor YSR is sent, only the code page request.
    connection.reopenLinkOnly = true;
    connection.communicationInitialized = false;
    EXPECT_EQ(xIsCodePage1250(), 1);
    EXPECT_THAT(takeFrames(), ElementsAre("XHR|w"));

    // The flag is set again to show that an explicit connection overrides it and finds the new
    // model.
    connection.reopenLinkOnly = true;
    device.becomeStxModel(35);
    EXPECT_EQ(reconnect(), 0);
    EXPECT_EQ(xDeviceType(), 35);
}

// The host gives the speed; the time-outs are the connection's own ten seconds, whatever the host gives.
TEST_F(Connection, ASerialConnectionOpensItsPortAtTheHostsSpeedWithEvenParity) {
    device.becomeStxModel(30);
    server.emplace(device, sim::Link::Serial);
    ASSERT_EQ(CommunicationInit(server->comPort(), 19200, 5), 0);
    const morw::legacy::PortSettings& port = morw::legacy::LegacyPortTable[morw::legacy::currentPortSlot()].settings;
    EXPECT_EQ(port.deviceName, server->comName());
    EXPECT_EQ(port.baud, 19200);
    EXPECT_EQ(port.parity, platform::Parity::Even);
    EXPECT_EQ(port.byteSize, 8);
    EXPECT_EQ(port.stopBits, platform::StopBits::One);
    EXPECT_EQ(std::pair(port.writeTimeoutSec, port.readTimeoutSec), std::pair(10, 10));
}

// CTS flow control, once a device has raised CTS at an opening, carries over to the port that replaces a serial
// link, even when CTS is low by then; a new connection asks the line again. A pseudo-terminal never shows CTS.
TEST_F(Connection, CtsFlowControlOutlivesAReopenedPortButNotANewConnection) {
    using morw::api::connection;
    using morw::legacy::LegacyCtsFlowControl;
    // The slot is looked up at each call, so after a reopening this reads the settings of the new
    // port and not of the one it replaced.
    const auto portWaitsForCts = [] {
        return morw::legacy::LegacyPortTable[morw::legacy::currentPortSlot()].settings.ctsFlow;
    };
    connectStx(30, sim::Link::Serial);
    ASSERT_FALSE(portWaitsForCts());
    // Set by hand in place of a device that raised CTS.
    LegacyCtsFlowControl = true;
    connection.reopenLinkOnly = true;
    connection.communicationInitialized = false;
    EXPECT_EQ(xIsCodePage1250(), 1);
    EXPECT_TRUE(LegacyCtsFlowControl);
    EXPECT_TRUE(portWaitsForCts());

    EXPECT_EQ(reconnect(), 0);
    EXPECT_FALSE(LegacyCtsFlowControl);
    EXPECT_FALSE(portWaitsForCts());
}

TEST_F(Connection, TimeoutBelowOneSecondBecomesTen) {
    reload("LogLevel=4");
    connectStx(30);
    ASSERT_EQ(CommunicationInit2("localhost", server->tcpPort(), 0), 0);
    EXPECT_THAT(logText(),
                HasSubstr("3.Not settings for Timeout in input file. Using : DEFAULT_CONNECTION_TIMEOUT: 10 [sec]\n"));

    const auto before = clock.skipped();
    device.next(sim::silence());
    xIsCodePage1250();
    // The count is in milliseconds: the ten seconds that replaced the host's 0, give or take half
    // a second.
    EXPECT_NEAR((clock.skipped() - before).count(), 10'000, 500);
}

// As a device that is switched off or behind a firewall does, the listener leaves every request unanswered.
TEST_F(Connection, UnansweredConnectGivesUpAfterTheHostsTimeout) {
    const sim::FullListener listener;
    // A timeout of 0 stands for the default of ten seconds here too.
    for (const auto& [timeout, wait] : {std::pair(3, 3s), std::pair(1, 1s), std::pair(0, 10s)}) {
        const auto before = clock.skipped();
        EXPECT_EQ(CommunicationInit2(sim::Server::address, listener.port(), timeout), 2);
        EXPECT_EQ(clock.skipped() - before, wait) << timeout;
    }
    device.becomeStxModel(30);
    EXPECT_EQ(connect(), 0) << "the failed connects leave nothing behind";
}

TEST_F(Connection, RawCommandsRunOnAPortThatWasOnlyOpened) {
    server.emplace(device, sim::Link::Serial);
    EXPECT_EQ(OpenPort(254, 9600, 1, 1), 2);
    ASSERT_EQ(OpenPort(server->comPort(), 9600, 1, 1), 0);

    const unsigned char request[] = {7, 8};
    std::array<unsigned char, 5> answer{9, 9, 9, 9, 9};
    // The escape ends before the A, so the reply is the acknowledgement 6 and then A and B. The 3
    // asked for below counts a closing zero: two bytes of data, then 0, with the last two 9s
    // untouched.
    esc.teach(70, {.first = "\6AB", .request = 2});
    EXPECT_EQ(RSSequence(70, 3, 2, answer.data(), request), 0);
    EXPECT_THAT(answer, ElementsAre('A', 'B', 0, 9, 9));

    esc.exchange(223, 1, "xyz");
    EXPECT_EQ(RSSequence2(223, 1, 1, 4, answer.data(), request), 0);
    EXPECT_THAT(answer, ElementsAre('x', 'y', 'z', 0, 9));

    // A null request is accepted when its length is 0. The refusal byte itself, 0x15, is left in
    // the host's buffer.
    EXPECT_EQ(RSSequence(99, 1, 0, answer.data(), nullptr), 24);
    EXPECT_EQ(answer[0], 0x15);
    EXPECT_THAT(takeCommands(),
                ElementsAre(EscRequest{70, bytes({7, 8})}, EscRequest{223, bytes({7})}, EscRequest{99}));

    std::array<unsigned char, 255> longest{};
    esc.accept(56, 255);
    EXPECT_EQ(RSSequence(56, 1, 255, longest.data(), longest.data()), 0);
    esc.answer(53, std::string(254, 'x'));
    // The largest answer is 255 bytes with its closing zero, which leaves 254 for data.
    EXPECT_EQ(RSSequence(53, 255, 0, longest.data(), nullptr), 0);
    EXPECT_EQ(std::string(longest.begin(), longest.end()), std::string(254, 'x') + '\0');
    EXPECT_THAT(takeCommands(), ElementsAre(EscRequest{56, std::string(255, '\0')}, EscRequest{53}));
    // Lengths outside the range and null buffers are rejected before anything is sent, as the
    // empty record at the end shows.
    EXPECT_EQ(RSSequence(70, 256, 0, answer.data(), request), 215);
    EXPECT_EQ(RSSequence2(70, 1, -1, 0, answer.data(), request), 215);
    EXPECT_EQ(RSSequence(70, 1, 0, nullptr, request), 225);
    EXPECT_EQ(RSSequence(70, 0, 2, nullptr, nullptr), 225);
    EXPECT_THAT(takeCommands(), IsEmpty());
}

TEST_F(Connection, CommandOneSixtyIsAcknowledgedAfterItsRequestUpToType115) {
    // Status 2 after the request: a bad answer where an acknowledgement is due, else the device's status 2.
    for (const auto& [type, code] : {std::pair(115, 23), std::pair(116, 102)}) {
        reload();
        // The number after C is the type that decides between the two exchanges, and 115 and 116
        // lie on either side of the boundary.
        device.answer("XTR", "BSimulated|C" + std::to_string(type) + "|D1.0|E1|F0|^A|GFP");
        ASSERT_EQ(connect(), 0);
        esc.teach(160, {.request = 1, .second = bytes({2, 'x'})});
        const unsigned char request[] = {7};
        std::array<unsigned char, 2> answer{};
        EXPECT_EQ(RSSequence2(160, 1, 1, 2, answer.data(), request), code) << "type " << type;
        // The escape stops at the x, which is no hexadecimal digit; a letter from a to f there
        // would become part of the number. Both types accept status 6 and strip it, so the host's
        // data begin with the x.
        esc.teach(160, {.request = 1, .second = "\x06x"});
        EXPECT_EQ(RSSequence2(160, 1, 1, 2, answer.data(), request), 0) << "type " << type;
        EXPECT_EQ(answer[0], 'x');
    }
}

}  // namespace
