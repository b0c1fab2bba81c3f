/*
 * Drives the command loop of a batch run with one-letter commands from the fixture's server, and
 * checks the replies, the error byte and the state of the link. The server is asked both by the
 * loop itself and before each exchange with the device. Counters are reported to it separately, at
 * periods set in globals.
 */
#include <iostream>
#include <sstream>

#include "legacy/files/batch/server_fixture.hpp"
#include "platform/process.hpp"
#include "runtime/text.hpp"

namespace morw::legacy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ServerLoop = ServerTest;

// With the hooks reset, the waiting break is not obeyed and a period of 1 sends no notification.
TEST_F(ServerLoop, WithoutAServerNothingHappens) {
    resetServerHooks();
    CounterNotifyPeriod = 1;
    EXPECT_EQ(serveCommands("b"), 0);
    countExchange();
    EXPECT_EQ(takeReplies(), "");
    EXPECT_TRUE(LegacyLinkOpen);
}

// The rest of the queue must still be "next", so one call takes one command. Letters are
// case-sensitive: "A" is unknown and gives 54. The break comes after the other valid commands
// because it closes the link.
TEST_F(ServerLoop, ObeysOneCommandATurn) {
    ExchangeCounter = 7;
    InputDataLineCount = 8;
    OutputDataLineCount = 9;
    const struct {
        std::string command;
        std::string reply;
        int code;
    } cases[] = {{"a", "A0 ", 0}, {"c", "C7 ", 0},  {"l", "L8 ", 0}, {"o", "O9 ", 0},
                 {"r", "R0 ", 0}, {"b", "B0 ", 56}, {"A", "", 54}};
    for (const auto& [command, reply, code] : cases) {
        EXPECT_EQ(serveCommands(command + "next"), code) << command;
        EXPECT_EQ(takeReplies(), reply);
        EXPECT_EQ(commands, "next");
    }
}

TEST_F(ServerLoop, ResumeReopensTheLinkOrEndsWithItsError) {
    CloseLegacyLink();
    ServerSuspended = true;
    EXPECT_EQ(serveCommands("r"), 0);
    EXPECT_EQ(takeReplies(), "R0 ");
    EXPECT_TRUE(LegacyLinkOpen && !ServerSuspended);

    CloseLegacyLink();
    ServerSuspended = true;
    // With the simulated server gone the link cannot be opened, so the resume is not confirmed and
    // the driver stays suspended.
    server.reset();
    EXPECT_NE(serveCommands("r"), 0);
    EXPECT_EQ(takeReplies(), "");
    EXPECT_TRUE(ServerSuspended);

    ServerSuspended = true;
    LegacyLinkKind = LinkKind::Serial;
    LegacyPortNumber = 250;
    EXPECT_EQ(serveCommands("r"), code::portNotOpened) << "a serial port that is not there";
    EXPECT_EQ(takeReplies(), "");
    EXPECT_TRUE(!LegacyLinkOpen && ServerSuspended);
}

// Each of the two calls takes one break from the queue before it sends anything, which is why two
// are waiting.
TEST_F(ServerLoop, BreakKeepsTheNextCommandFromTheDevice) {
    commands = "bb";
    EXPECT_EQ(runFrame("XTR"), 56);
    EXPECT_EQ(runEsc(35, 1), 56);
    EXPECT_THAT(device.takeRequests(), IsEmpty());
    EXPECT_THAT(esc.takeCodes(), IsEmpty());
}

TEST_F(ServerLoop, EachCountIsReportedAtItsOwnPeriod) {
    CounterNotifyPeriod = 4;
    LinesNotifyPeriod = 2;
    OutLinesNotifyPeriod = 3;
    openWith(InputFileHandle, "in.txt", {"$1", "$2", "$3", "$4"});
    // The input has no header lines, and data lines count only after three of them, so the number
    // is set by hand.
    InputHeaderLineCount = 3;
    OtwartoPlik(&OutputFileHandle, "out.txt", MORWICK_FILE_WRITE);
    std::string line;
    unsigned char error = 0;
    while (OdczytanoZPlikuLinieDanych(InputFileHandle, line, &error)) {
        runFrame("XTR");
        ZapisanoDoPlikuLinieDanych(OutputFileHandle, line);
    }
    // In each turn a line is read, then exchanged, then written. Periods 2, 3 and 4 thus give L2
    // in the second turn, O3 in the third, and L4 before C4 in the fourth.
    EXPECT_EQ(takeReplies(), "L2 O3 L4 C4 ");

    // A period of 0 switches the notification off.
    CounterNotifyPeriod = 0;
    runFrame("XTR");
    EXPECT_EQ(takeReplies(), "");
}

TEST_F(ServerLoop, TraceTellsCommandsAndNotifications) {
    ServerTraceEnabled = true;
    DriverInstanceName = "till";
    CounterNotifyPeriod = 1;
    std::stringbuf console;
    std::stringbuf keys("xyz");
    std::streambuf* const realOutput = std::cout.rdbuf(&console);
    std::streambuf* const realInput = std::cin.rdbuf(&keys);
    serveCommands("o");
    serveCommands("?");
    countExchange();
    // The standard streams must get their own buffers back before the local ones are destroyed at
    // the end of the test.
    std::cout.rdbuf(realOutput);
    std::cin.rdbuf(realInput);

    const std::string prefix = "***DEBUG*###DRIVER: till, PID=" + std::to_string(platform::processId());
    EXPECT_THAT(alg::split(console.str(), '\n'), ElementsAre(prefix + " wykonal rozkaz OUTLINES Serwera ###",
                                                             prefix + " odebral nieznany rozkaz Serwera ###",
                                                             prefix + " poslal komunikat COUNTER do Serwera ###"));
}

}  // namespace
}  // namespace morw::legacy
