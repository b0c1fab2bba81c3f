#include "legacy/engine/frame_exchange.hpp"

#include "legacy/engine/engine_fixture.hpp"
#include "legacy/engine/secret_exchanges.hpp"
#include "legacy/engine/server_hooks.hpp"
#include "morwick/legacy.hpp"
#include "platform/system_calls.hpp"

namespace morw::legacy {
namespace {

using namespace std::chrono_literals;
using sim::frame;
using sim::raw;
using testing::ElementsAre;
using testing::IsEmpty;

/// The command ids of the secret exchanges due, in their order.
std::vector<std::optional<uint32_t>> dueIds() {
    std::vector<std::optional<uint32_t>> ids;
    for (const SecretExchangeDue& due : SecretExchangesDue) {
        ids.push_back(due.commandId);
    }
    return ids;
}

/// The late answer to the pairing with command id 1, and that answer as the log shows it.
const std::string latePairing = frame("1|SA", "0|B1|Atill-7");
const std::string shownLatePairing = sim::section(
    "\x02"
    "1|SA\x1C"
    "0|B1|A**********\x03");

using FrameExchangeTest = EachLinkTest;
INSTANTIATE_TEST_SUITE_P(Engine, FrameExchangeTest, bothLinks, testing::PrintToStringParamName());

TEST_P(FrameExchangeTest, NumbersRequestsAndReturnsTheAnswersData) {
    device.answer("XTR", "BModel|C160;x~y");
    platform::serialWriteCalls.take();
    EXPECT_EQ(runFrame("XTR"), 0);
    EXPECT_EQ(sim::readable(LegacyAnswerFrame.data.text), "0|BModel|C160;x~y");
    EXPECT_EQ(server->takeReceived(), frame("", "XTR"));

    FrameSequence = 16;
    EXPECT_EQ(runFrame("XCW|A2301"), 0);
    EXPECT_EQ(server->takeReceived(), frame("17", "XCW|A2301"));
    EXPECT_EQ(platform::serialWriteCalls.take(), byLink(2, 0));  // a frame leaves in one write

    EXPECT_THAT(log.sent, ElementsAre(frame("", "XTR"), frame("17", "XCW|A2301")));
    EXPECT_THAT(log.received, ElementsAre(frame("1|SA", "0|BModel|C160;x~y"), frame("17|SA", "0")));
    EXPECT_EQ(ExchangeCounter, 2u);
    EXPECT_THAT(clock.takePauses(), IsEmpty());
}

TEST_P(FrameExchangeTest, SkipsNoiseAndFramesThatAnswerSomethingElse) {
    FrameSequence = 5;
    device.next(raw("noise\x03" + frame("5", "0|Aold") + frame("6|||||P", "0|Aecho") + "\x02half" +
                    frame("6|||||p", "0|Amine")));
    EXPECT_EQ(runFrame("XTR"), 0);
    EXPECT_EQ(sim::readable(LegacyAnswerFrame.data.text), "0|Amine");
}

TEST_P(FrameExchangeTest, TakesAFrameThatComesInPieces) {
    const std::string answer = frame("", "0|Awhole");
    device.next(raw(answer.substr(0, 4)));
    InitFrame(LegacyRequestFrame);
    LegacyRequestFrame.data.text = "XTR";
    ASSERT_EQ(SendFrame(LegacyRequestFrame), 0);
    for (const char byte : answer.substr(4)) {
        server->settle();
        server->send({&byte, 1});
    }
    EXPECT_EQ(ReceiveAnswerFrame(LegacyRequestFrame, LegacyAnswerFrame), 0);
    EXPECT_EQ(sim::readable(LegacyAnswerFrame.data.text), "0|Awhole");
}

TEST_P(FrameExchangeTest, ABadAnswerFailsOneCommandWhichIsNotRepeated) {
    const std::pair<sim::Reply, int> cases[] = {
        {sim::corrupt(), 23},
        {std::string(1100, 'x'), 23},
        {raw("\x02"
             "12\x03"),
         23},
        {raw(frame("|SB", "")), 235},
        {sim::silence(), byLink(21, 64)},
        {raw("\x02no end"), byLink(21, 64)},
        {sim::refuse(37), 254},
    };
    for (const auto& [reply, code] : cases) {
        device.next(reply);
        EXPECT_EQ(runFrame("LIT|Amilk"), code);
        EXPECT_EQ(runFrame("LPS"), 0);
        EXPECT_THAT(device.takeRequests(), ElementsAre("LIT|Amilk", "LPS"));
    }
}

TEST_P(FrameExchangeTest, WaitsOneTimeoutOverTcpAndFourOnASerialLine) {
    for (const sim::Reply& reply : {sim::silence(), sim::hangUp()}) {
        const auto before = clock.skipped();
        device.next(reply);
        EXPECT_EQ(runFrame("XTR"), byLink(21, 64));
        EXPECT_NEAR((clock.skipped() - before).count(), byLink(12'000, 5'000), 900);
    }
}

TEST_P(FrameExchangeTest, OnlyAnAnswerOnItsOwnLinkEndsASecretExchange) {
    device.next(sim::silence());
    EXPECT_EQ(runFrame("OPU|A1234567890|B4711"), byLink(21, 64));

    // Another register, on a line of its own: over TCP, at another address on the same port. Its answers show as they
    // are, a frame that answers no request of its own too, and they end nothing here, not even once it has a login
    // of its own due.
    sim::StxDevice other;
    const std::string unasked = frame("99|SA", "0|Aother");
    other.next([&](const sim::StxRequest& request) { return raw(unasked + other.standingAnswer(request)); });
    other.answer("XTR", "Aother");
    other.next("OLU", sim::silence());
    other.esc.answer(255, "\xAB");
    const sim::Server otherServer(other, GetParam(), GetParam() == sim::Link::Tcp ? server->tcpPort() : 0, "127.0.0.2");
    aimAt(otherServer);
    OpenLegacyLink();
    log.received.clear();
    EXPECT_EQ(runFrame("XTR"), 0);
    EXPECT_EQ(runFrame("OLU|Auser|Bsecret"), byLink(21, 64));
    EXPECT_EQ(runFrame("XTR"), 0);
    EXPECT_EQ(runEsc(255, 2), 0);
    EXPECT_THAT(log.received,
                ElementsAre(unasked, frame("2|SA", "0|Aother"), frame("4|SA", "0|Aother"), "\x06", "\xAB"));
    EXPECT_THAT(dueIds(), ElementsAre(1u));

    // Back on the first line, the pairing's answer comes before that to the next request.
    aimAt(*server);
    OpenLegacyLink();
    log.received.clear();
    device.next(raw(latePairing + frame("5|SA", "0")));
    EXPECT_EQ(runFrame("XTR"), 0);
    EXPECT_THAT(log.received, ElementsAre(shownLatePairing, frame("5|SA", "0")));
    EXPECT_THAT(dueIds(), IsEmpty());
}

TEST_P(FrameExchangeTest, AClosedLinkFailsTheSend) {
    CloseLegacyLink();
    EXPECT_EQ(runFrame("XTR"), byLink(20, 63));
    EXPECT_EQ(runEsc(35, 1), byLink(20, 65));
    EXPECT_EQ(server->takeReceived(), "");
}

class TcpFrameTest : public EngineTest {
protected:
    void SetUp() override { connect(); }
};

TEST_F(TcpFrameTest, APendingErrorOrAFrameMarkInTheDataSendsNothing) {
    LegacyErrorByte = 21;
    EXPECT_EQ(SendFrame(LegacyRequestFrame), 21);
    EXPECT_EQ(runFrame("OLU|Ax\x03"), 244);
    EXPECT_EQ(runFrame("OLU|A\x02LDO"), 244);
    EXPECT_EQ(server->takeReceived(), "");
    EXPECT_THAT(log.sent, IsEmpty());
}

TEST_F(TcpFrameTest, GivesUpAfter16384BytesWithoutTheAnswer) {
    const std::string answer = frame("", "0");
    device.next(raw(std::string(16384 - answer.size(), 'x') + answer));
    EXPECT_EQ(runFrame("XTR"), 0);

    std::string foreignFrames;
    while (foreignFrames.size() < 16384) {
        foreignFrames += frame("999", "0");
    }
    device.next(raw(foreignFrames.substr(0, 16384)));
    EXPECT_EQ(runFrame("XTR"), 23);

    device.next(raw(std::string(16384, 'x')));
    EXPECT_EQ(runFrame("XTR"), 23);
    EXPECT_EQ(runFrame("XTR"), 0);
    EXPECT_EQ(clock.skipped(), 0ms);
}

TEST_F(TcpFrameTest, PassesOnTheDevicesErrorNumberByItsRules) {
    const struct {
        const char* data;
        int code;
        uint32_t extended;
        const char* details;
    } cases[] = {
        {"", 0, 0, ""},
        {"|Ax", 0, 0, ""},
        {"7", 254, 0, ""},
        {"7|a|b||c", 254, 7, "ab"},
        {"1", 254, 0, ""},
        {"13||x", 254, 0, ""},
        {"14", 254, 14, ""},
        {"18", 254, 18, ""},
        {"19", 254, 0, ""},
        {"20|x", 254, 20, "x"},
        {"21", 254, 21, ""},
        {"104|x", 254, 0, ""},
        {"105|x", 254, 0, ""},
        {"440|x", 254, 0, ""},
        {"441", 254, 441, ""},
        {"E1|x", 254, 0, ""},
        {"4294967296", 254, 0, ""},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.data);
        LegacyExtendedError = 99;
        device.next(raw(frame(std::to_string(FrameSequence + 1), expected.data)));
        EXPECT_EQ(runFrame("XTR"), expected.code);
        EXPECT_EQ(LegacyErrorByte, expected.code);
        EXPECT_EQ(LegacyExtendedError, expected.extended);
        EXPECT_EQ(LegacyErrorDetailText, expected.details);
    }
}

TEST_F(TcpFrameTest, LogsADeviceError) {
    const std::string origin = "unsigned char IsErrorInAnswerFrame(TFraMe, TFraMe)::";
    const std::string specified = origin + "ThereIsSpecifiedError(TavexSTXProtocolDataSectionError) ";
    device.next(sim::refuse(37, "price"));
    runFrame("LIT");
    EXPECT_THAT(log.errors,
                ElementsAre(specified + "ExtendedErrorNo = 37", specified + "TFS_ErrorDetails.String = price",
                            origin + "ThereIsError ErrorNo = 254"));
}

TEST_F(TcpFrameTest, OnlyARejectedHeaderReplacesTheDetailsOfAnEarlierError) {
    device.next(sim::refuse(37, "price"));
    device.next(sim::corrupt());
    device.next(raw(frame("|SB", "")));
    runFrame("LIT");
    EXPECT_EQ(runFrame("LIT"), 23);
    EXPECT_EQ(LegacyErrorDetailText, "price");
    EXPECT_EQ(runFrame("LIT"), 235);
    EXPECT_EQ(LegacyErrorDetailText, "SB");
    EXPECT_EQ(LegacyExtendedError, 37u);
}

TEST_F(TcpFrameTest, LogsNeitherLoginsNorPairingCodes) {
    device.answer("OPU", "B1|Atill-7");
    runFrame("OLU|Auser|Bsecret");
    runFrame("OPU|A1234567890|B4711");
    EXPECT_THAT(device.takeRequests(), ElementsAre("OLU|Auser|Bsecret", "OPU|A1234567890|B4711"));
    EXPECT_THAT(log.sent, ElementsAre(sim::section("\x02\x1COLU|A****|B**********\x03"),
                                      sim::section("\x02"
                                                   "2\x1COPU|A1234567890|B********\x03")));
    EXPECT_THAT(log.received, ElementsAre(sim::frame("1|SA", "0"), sim::section("\x02"
                                                                                "2|SA\x1C"
                                                                                "0|B1|A**********\x03")));
    EXPECT_EQ(LegacyAnswerFrame.data.text, sim::section("0|B1|Atill-7"));
}

TEST_F(TcpFrameTest, KeepsTheLoginOfALateAnswerOutOfTheLog) {
    device.next(sim::silence());
    EXPECT_EQ(runFrame("OPU|A1234567890|B4711"), 64);
    // The late answer to the pairing comes twice, and once more with a number that no request had, before the answer
    // to the next command, which has a group 'A' of its own.
    device.next(raw(latePairing + latePairing + frame("9|SA", "0|B1|Atill-7") + frame("2|SA", "0|Amine")));
    EXPECT_EQ(runFrame("XTR"), 0);
    EXPECT_THAT(log.received, ElementsAre(shownLatePairing, shownLatePairing,
                                          sim::section("\x02"
                                                       "9|SA\x1C") +
                                              std::string(12 + 4, '*') + "\x03",
                                          frame("2|SA", "0|Amine")));
    EXPECT_THAT(SecretExchangesDue, IsEmpty());

    // A pairing that the host sends as it stands, answered while the next command waits.
    log.received.clear();
    device.next(sim::silence());
    std::string pairing = "-" + frame("1", "OPU|A1234567890|B4711");
    ASSERT_TRUE(
        PoslanoCiagBajtow(reinterpret_cast<unsigned char*>(pairing.data()), static_cast<unsigned>(pairing.size() - 1)));
    device.next(raw(latePairing + frame("3|SA", "0")));
    EXPECT_EQ(runFrame("XTR"), 0);
    EXPECT_THAT(log.received, ElementsAre(shownLatePairing, frame("3|SA", "0")));
}

TEST_F(TcpFrameTest, MasksTheBytesOfTheByteProtocolWhileASecretAnswerIsDue) {
    device.esc.answer(255, "\xAB");
    device.next(sim::silence());
    EXPECT_EQ(runFrame("OPU|A1234567890|B4711"), 64);
    log.received.clear();
    EXPECT_EQ(runEsc(255, 2), 0);
    EXPECT_EQ(answerBytes(1), "\xAB");
    EXPECT_THAT(log.received, ElementsAre("*", "*"));

    // That whole answer to a later command ended the exchange.
    log.received.clear();
    EXPECT_EQ(runEsc(255, 2), 0);
    EXPECT_THAT(log.received, ElementsAre("\x06", "\xAB"));
}

TEST_F(TcpFrameTest, ASecretExchangeIsDueUntilALaterRequestIsAnswered) {
    // The device's echo of the request does not answer it, nor does a frame that the device began.
    device.next(raw(frame("1", "OPU|A1234567890|B4711") + frame("1|SA||||P", "0")));
    EXPECT_EQ(runFrame("OPU|A1234567890|B4711"), 254);
    device.next(sim::silence());
    EXPECT_EQ(runFrame("OLU|Auser|Bsecret"), 64);
    device.next(sim::silence());
    EXPECT_EQ(runFrame("XTR"), 64);
    EXPECT_THAT(dueIds(), ElementsAre(1u, 2u));

    // A late answer ends the exchanges before its own, which stays due as the device may send it again; one to the
    // request that waits ends them all.
    device.next(raw(frame("2|SA", "0")));
    EXPECT_EQ(runFrame("XTR"), 64);
    EXPECT_THAT(dueIds(), ElementsAre(2u));
    device.next(raw(frame("5|SA", "0")));
    EXPECT_EQ(runFrame("XTR"), 0);
    EXPECT_THAT(dueIds(), IsEmpty());

    // Twenty pairings that get no answer, numbered 6 to 25.
    for (int i = 0; i < 20; ++i) {
        device.next(sim::silence());
        runFrame("OPU|A1234567890|B4711");
    }
    EXPECT_EQ(SecretExchangesDue.size(), mostSecretExchangesDue);
    EXPECT_EQ(SecretExchangesDue.front().commandId, 25u - mostSecretExchangesDue + 1);

    // The same device may still be at the other end of the link, and answer them on the next connection.
    CloseLegacyLink();
    OpenLegacyLink();
    EXPECT_EQ(SecretExchangesDue.size(), mostSecretExchangesDue);
    // A byte command's answer ends them only when it is whole.
    device.esc.next(255, sim::nak());
    EXPECT_NE(runEsc(255, 2), 0);
    EXPECT_EQ(SecretExchangesDue.size(), mostSecretExchangesDue);
    device.esc.answer(255, "\xAB");
    EXPECT_EQ(runEsc(255, 2), 0);
    EXPECT_THAT(dueIds(), IsEmpty());

    device.next(sim::silence());
    runFrame("OLU|Auser|Bsecret");
    resetEngine();
    EXPECT_THAT(dueIds(), IsEmpty());
    EXPECT_EQ(LatestRequest.commandId, 0u);
}

}  // namespace
}  // namespace morw::legacy
