/*
 * Sends ESC commands through the executor to a simulated device and checks the error byte, the
 * answer buffer and the bytes on the line. A test first teaches `esc` its answer to a code and
 * then calls `runEsc`, whose counts include the acknowledgement or status byte in front of the
 * data. Data lies from position 1 of the buffer, a status that was set aside at position 255.
 * Taught answers and engine globals last through a test, so later steps build on earlier ones.
 * `EscLinkTest` runs over both links, `EscExecutorTest` over TCP alone.
 */
#include "legacy/engine/esc_executor.hpp"

#include <map>

#include "legacy/engine/device_data.hpp"
#include "legacy/engine/engine_fixture.hpp"
#include "legacy/engine/server_hooks.hpp"
#include "legacy/engine/tcp_link.hpp"
#include "platform/system_calls.hpp"

namespace morw::legacy {
namespace {

using namespace std::chrono_literals;
using sim::ack;
using sim::bytes;
using sim::EscRequest;
using testing::ElementsAre;
using testing::IsEmpty;

using EscLinkTest = EachLinkTest;
INSTANTIATE_TEST_SUITE_P(Engine, EscLinkTest, bothLinks, testing::PrintToStringParamName());

TEST_P(EscLinkTest, ReadsAnAnswerWithoutItsAcknowledgement) {
    esc.answer(254, bytes({160, 2, 'A'}));
    // Four bytes are awaited: the acknowledgement and three of data. The fourth place of the
    // buffer stays 0, which shows that the acknowledgement was not stored.
    EXPECT_EQ(runEsc(254, 4), 0);
    EXPECT_EQ(answerBytes(4), bytes({160, 2, 'A', 0}));
    EXPECT_THAT(log.sent, ElementsAre("\x1B\xFE"));
    EXPECT_THAT(log.received, ElementsAre(ack, "\xA0", "\x02", "A"));
    EXPECT_EQ(ReceivedByteCount, byLink(4, 0));
    EXPECT_EQ(ExchangeCounter, 1u);
}

TEST_P(EscLinkTest, SendsTheRequestAfterTheAcknowledgementOrWithTheCode) {
    // The device acknowledges the code, takes three bytes and then sends a status and `xy`, which
    // is why the second count is 3.
    esc.exchange(56, 3, "xy");
    EXPECT_EQ(runEsc(56, 1, "abc", 3), 0);
    EXPECT_EQ(answerBytes(2), "xy");

    // With a first count of 0 nothing is awaited after the code, so code and request leave as one
    // record in the log.
    esc.teach(21, {.first = "", .request = 3, .second = bytes({0, 'z'})});
    EXPECT_EQ(runEsc(21, 0, "def", 2), 0);
    EXPECT_EQ(answerBytes(1), "z");
    EXPECT_THAT(log.sent, ElementsAre("\x1B\x38", "abc",
                                      "\x1B\x15"
                                      "def"));

    esc.next(56, sim::nak());
    server->takeReceived();
    // A NAK to the code gives 24, and the request is held back: only the two bytes of the code
    // arrive.
    EXPECT_EQ(runEsc(56, 1, "abc", 3), 24);
    EXPECT_EQ(server->takeReceived(), "\x1B\x38");
}

TEST_P(EscLinkTest, SendsLongRequestsWholeAndFlushesASerialLine) {
    // Only 688 waits for an acknowledgement between code and request, which makes two serial
    // writes instead of one. The last byte differs from the others, so a request with a wrong end
    // would show.
    for (const size_t length : {254, 255, 688, 1024}) {
        std::string request(length, 'r');
        request.back() = 'z';
        esc.teach(9, {.first = length == 688 ? ack : "", .request = length});
        // Empties the count, so that only the writes of this command are compared.
        platform::serialWriteCalls.take();
        EXPECT_EQ(runEsc(9, length == 688 ? 1 : 0, request), 0);
        server->settle();
        EXPECT_THAT(esc.takeRequests(), ElementsAre(EscRequest{9, request}));
        // With the code, or after the acknowledgement of the code alone.
        EXPECT_EQ(platform::serialWriteCalls.take(), byLink(length == 688 ? 2 : 1, 0));
        EXPECT_EQ(clock.takePauses(), std::vector(byLink(1, 0), 2ms));
    }
    server->takeReceived();
    // 1024 bytes are the most a request may have. One more gives 208 before anything is sent; the
    // direct call avoids copying that many into the buffer.
    ExecuteLegacyCommand(9, 0, 1025, 0);
    EXPECT_EQ(LegacyErrorByte, 208);
    EXPECT_EQ(server->takeReceived(), "");
}

TEST_P(EscLinkTest, ALateAcknowledgementDoesNotAnswerTheNextCommand) {
    esc.next(sim::silence());
    // The same silence is 21 on a serial line and 64 over TCP.
    EXPECT_EQ(runEsc(35, 1), byLink(21, 64));
    EXPECT_THAT(log.errors, ElementsAre("0 po błędzie : " + std::to_string(byLink(21, 64))));
    server->send(ack);
    // The device refuses this command. Had the late acknowledgement been taken for its answer, the
    // result would be 0.
    EXPECT_EQ(runEsc(35, 1), 24);
    EXPECT_THAT(esc.takeCodes(), ElementsAre(35, 35));
}

TEST_P(EscLinkTest, AnAnswerThatStopsShortTimesOut) {
    esc.answer(53, "12345");
    // Eleven bytes are awaited and six come. What did arrive stays in the buffer in spite of the
    // error.
    EXPECT_EQ(runEsc(53, 11), byLink(21, 64));
    EXPECT_EQ(answerBytes(5), "12345");
}

class EscExecutorTest : public EngineTest {
protected:
    void SetUp() override { connect(); }

    /// Runs a command with one request byte, to which the device gives `second`.
    int runWithSecond(int code, size_t expected, const std::string& second, char selector = 0) {
        // Cleared so that bytes of an earlier case can't pass for this answer.
        LegacyAnswerBuffer = {};
        esc.teach(code, {.request = 1, .second = second});
        return runEsc(code, 1, {&selector, 1}, expected);
    }
};

TEST_F(EscExecutorTest, MapsEveryByteInPlaceOfTheAcknowledgement) {
    // A byte that is not listed gives 23. A refused byte is still stored at position 1.
    const std::map<int, int> codes{{6, 0}, {101, 201}, {108, 24}, {200, 26}, {0x15, 24}, {22, 122}, {1, 101}};
    for (int byte = 0; byte < 256; ++byte) {
        esc.answerBare(35, bytes({byte}));
        EXPECT_EQ(runEsc(35, 1), codes.contains(byte) ? codes.at(byte) : 23) << byte;
        EXPECT_EQ(LegacyAnswerBuffer[1], byte);
    }
    // For these codes 0x15 is an answer like any other, not a refusal.
    for (const int code : {93, 148, 149, 150, 151, 155}) {
        esc.answerBare(code, "\x15");
        EXPECT_EQ(runEsc(code, 1), 0) << code;
        EXPECT_EQ(LegacyAnswerBuffer[1], 0x15);
    }
}

TEST_F(EscExecutorTest, MapsEveryStatusOfTheSecondAnswer) {
    // These statuses give 23. Of the others, 0 and 6 mean success, 19 gives 46, and the rest give
    // themselves plus 100: 5 becomes 105.
    const std::pair<int, int> badRanges[] = {{1, 1},     {21, 21},   {23, 99},   {110, 110}, {113, 114},
                                             {116, 116}, {118, 119}, {133, 133}, {135, 139}, {141, 255}};
    std::map<int, int> codes{{0, 0}, {6, 0}, {19, 46}};
    for (const auto& [first, last] : badRanges) {
        for (int status = first; status <= last; ++status) {
            codes[status] = 23;
        }
    }
    for (int status = 0; status < 256; ++status) {
        // These two make the executor read or ask for more, and have tests of their own.
        if (status != 122 && status != 134) {
            EXPECT_EQ(runWithSecond(45, 1, bytes({status})), codes.contains(status) ? codes[status] : status + 100)
                << status;
        }
    }
}

TEST_F(EscExecutorTest, AnExistingNameIsRefusedWithTwoMoreBytes) {
    // The count asks for the status alone, yet the two bytes after 122 are read as well and stored
    // in its place. Each is also logged with the error, 122 + 100 = 222.
    EXPECT_EQ(runWithSecond(45, 1, bytes({122, 7, 9})), 222);
    EXPECT_EQ(answerBytes(2), bytes({7, 9}));
    EXPECT_THAT(log.errors, ElementsAre("7 po błędzie : 222", "9 po błędzie : 222"));
}

TEST_F(EscExecutorTest, SetsTheStatusByteAside) {
    // `expected` counts the status byte, `status` is what position 255 must hold and `answer` what
    // starts at position 1. Code 190 shows the difference a count makes: with 2 the 5 is set
    // aside, with 1 it is the error 105. For code 229 the status itself sets the length, whatever
    // the count says: 0xFA brings 42 bytes, 0xFB 17, 0xFC 8 and 0xFE none.
    const struct {
        int code;
        size_t expected;
        std::string second;
        int result;
        int status;
        std::string answer;
    } cases[] = {
        {17, 1, "\x15", 0, 0x15, bytes({0})},
        {154, 3, "\x05xy", 0, 5, "xy"},
        {77, 1, "\x63", 0, 0x63, bytes({0})},
        {114, 9, "\x05", 0, 5, "\x05"},
        {190, 2, "\x05x", 0, 5, "x"},
        {190, 1, "\x05", 105, 0, "\x05"},
        {229, 2, "\xFA" + std::string(42, 'x'), 0, 250, std::string(42, 'x') + '\0'},
        {229, 99, "\xFB" + std::string(17, 'x'), 0, 251, std::string(17, 'x') + '\0'},
        {229, 99, "\xFC" + std::string(8, 'x'), 0, 252, std::string(8, 'x') + '\0'},
        {229, 99, "\xFE", 0, 254, bytes({0})},
        {229, 99, "\x06", 23, 0, "\x06"},
        {160, 2, "\x06x", 0, 6, "x"},
        {160, 2, "\x15", 24, 0, "\x15"},
        {160, 2, "\x16", 23, 0, "\x16"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.code << " " << test.expected);
        EXPECT_EQ(runWithSecond(test.code, test.expected, test.second), test.result);
        EXPECT_EQ(LegacyAnswerBuffer[255], test.status);
        EXPECT_EQ(answerBytes(test.answer.size()), test.answer);
    }
    // On this device type 0x15 from command 160 is an unknown status, 23, and no longer a NAK, 24.
    LegacyDeviceType = 116;
    EXPECT_EQ(runWithSecond(160, 2, "\x15"), 23);
    EXPECT_EQ(runWithSecond(160, 2, "\x05"), 105);
}

TEST_F(EscExecutorTest, SomeCommandsAnswerWithTheirStatusFirst) {
    // Always; then those that do so only when more than the status follows, and one that never does.
    for (const int code : {17, 49, 92, 94, 154, 249, 252, 2, 4, 7, 158, 166, 169, 190}) {
        EXPECT_EQ(runWithSecond(code, 2, "\x05x"), 0) << code;
        EXPECT_EQ(LegacyAnswerBuffer[255], 5) << code;
        EXPECT_EQ(answerBytes(1), "x") << code;
    }
    // With nothing after the status, 17 and 252 still set it aside, while 2 and 190 take the same
    // 5 for an error.
    for (const auto& [code, result] : {std::pair(17, 0), {252, 0}, {2, 105}, {190, 105}, {45, 105}}) {
        EXPECT_EQ(runWithSecond(code, 1, "\x05"), result) << code;
    }
    EXPECT_EQ(runWithSecond(45, 2, "\x05x"), 105);
}

TEST_F(EscExecutorTest, SomeCommandsAreAcknowledgedOnlyAfterTheirRequest) {
    for (const auto& [byte, code] :
         std::vector<std::pair<int, int>>{{0x15, 24}, {22, 122}, {1, 101}, {0, 23}, {6, 0}}) {
        // No byte comes after the code; the first one follows the request and is read as an
        // acknowledgement. That is why 0 gives 23 here, although it is a success as the status of
        // command 45.
        esc.teach(166, {.first = "", .request = 1, .second = byte == 6 ? "\x06x" : bytes({byte})});
        EXPECT_EQ(runEsc(166, 0, "r", 2), code) << byte;
    }
    EXPECT_EQ(LegacyAnswerBuffer[255], 6);
    EXPECT_EQ(answerBytes(1), "x");
}

/// Two records with 0xFF everywhere but in their first bytes, and the end mark.
std::string twoRecords(size_t length) {
    // All bytes after the first equal the end mark, so a reader that looks for 0xFF anywhere but
    // at the start of a record would stop too early.
    const std::string record = "r" + std::string(length - 1, '\xFF');
    return record + record + '\xFF';
}

TEST_F(EscExecutorTest, RecordAnswersEndAtTheirEndMark) {
    const std::map<int, size_t> lengths{{71, 13},  {72, 13},  {138, 10}, {162, 11}, {163, 11}, {165, 11},
                                        {173, 16}, {174, 16}, {213, 29}, {214, 29}, {231, 4},  {233, 20},
                                        {238, 20}, {234, 8},  {10, 27},  {11, 27}};
    for (const auto& [code, length] : lengths) {
        esc.answer(code, twoRecords(length));
        // 110 is more than arrives: for a length of 13 there are 27 bytes after the
        // acknowledgement. The mark ends the answer, or the command would time out.
        EXPECT_EQ(runEsc(code, 110), 0) << code;
        EXPECT_EQ(answerBytes(2 * length + 1), twoRecords(length)) << code;
    }
    // The exact count works as well: the acknowledgement, two records of 29 and the mark, 60 in
    // all. For code 10 a count of 109 does not look for the mark, so the wait runs out with 64.
    EXPECT_EQ(runEsc(213, 1 + 29 * 2 + 1), 0);
    EXPECT_EQ(runEsc(10, 109), 64);

    // One record of four bytes, then `r` where the count leaves room for the mark only. A count
    // used up without a mark gives 66; the second answer below has no room for one at all.
    esc.answer(231, "r\xFF\xFF\xFFr");
    EXPECT_EQ(runEsc(231, 6), 66);
    EXPECT_EQ(runWithSecond(231, 5, "\x06r\xFF\xFF\xFF"), 66);
}

TEST_F(EscExecutorTest, TheSelectorChoosesTheRecordLength) {
    // The key is the request's single byte, which decides how long each record of the answer is.
    const std::map<int, size_t> lengths{{0, 17}, {129, 21}, {2, 30}, {131, 38}, {4, 43}, {16, 12}, {145, 12}};
    for (const auto& [selector, length] : lengths) {
        LegacyAnswerBuffer = {};
        EXPECT_EQ(runWithSecond(161, 200, ack + twoRecords(length), static_cast<char>(selector)), 0) << selector;
        EXPECT_EQ(answerBytes(2 * length + 1), twoRecords(length)) << selector;
    }
    LegacyDeviceType = 127;
    // The same selector 2 means 33 bytes on this device type instead of 30.
    EXPECT_EQ(runWithSecond(161, 200, ack + twoRecords(33), 2), 0);
    EXPECT_EQ(answerBytes(67), twoRecords(33));

    server->takeReceived();
    // A selector without a known length is refused with 208 before the command is sent.
    EXPECT_EQ(runWithSecond(161, 200, "", 5), 208);
    EXPECT_EQ(server->takeReceived(), "");
}

TEST_F(EscExecutorTest, ChecksTheXorOfCommand104) {
    // The XOR over an even number of equal bytes is 0, so 214 times `x` passes. With `y` as the
    // last byte it is 0x78 ^ 0x79 = 1, which gives 46.
    EXPECT_EQ(runWithSecond(104, 215, ack + std::string(214, 'x')), 0);
    EXPECT_EQ(runWithSecond(104, 215, ack + std::string(213, 'x') + 'y'), 46);
}

TEST_F(EscExecutorTest, FetchesTheExtendedErrorNumber) {
    // Status 134 makes the executor send command 29 twice. The first byte of each answer is one
    // half of the number: 0x12 and 0x34 make 0x1234.
    esc.exchange(29, 1, [](const EscRequest& request) { return request.bytes == "\x01" ? "\x12\x03" : "\x34xy"; });
    EXPECT_EQ(runWithSecond(45, 1, bytes({134}), 'r'), 234);
    EXPECT_EQ(LegacyExtendedError, 0x1234u);
    EXPECT_THAT(esc.takeRequests(), ElementsAre(EscRequest{45, "r"}, EscRequest{29, "\x01"}, EscRequest{29, "\x02"}));

    for (const int failingQuery : {1, 2}) {
        // A leftover value shows that a failed query clears the number; the result is then the
        // query's own 24, not 234.
        LegacyExtendedError = 7;
        esc.nth(failingQuery, 29, sim::nak());
        EXPECT_EQ(runWithSecond(45, 1, bytes({134})), 24);
        EXPECT_EQ(LegacyExtendedError, 0u);
    }
}

TEST_F(EscExecutorTest, RepeatsAGarbledCommandOnlyWhenToldTo) {
    LegacyDeviceType = 151;
    esc.answerBare(35, "?");
    // The comma runs the command before the codes are taken, which also empties the list for the
    // next call.
    const auto triesOf = [this](int code) { return runEsc(code, 1), esc.takeCodes().size(); };
    EXPECT_EQ(triesOf(35), 1u);

    // The reduction holds for one command: the first makes two tries, the next one four.
    RetriesEnabled = ReducedRetriesOnce = true;
    EXPECT_EQ(triesOf(35), 2u);
    EXPECT_EQ(triesOf(35), 4u);
    EXPECT_EQ(triesOf(36), 1u) << "a NAK is no line fault";

    esc.answer(35);
    // Only the first answer is damaged, so the second try succeeds and leaves no error behind.
    esc.next(sim::corrupt());
    EXPECT_EQ(triesOf(35), 2u);
    EXPECT_EQ(LegacyErrorByte, 0);
}

TEST_F(EscExecutorTest, AnUnansweredCommandWaitsForTheNextOneAndNeverLongerThanItsCompany) {
    // Command 6 gets no answer at all, so nothing but the next command shows that it arrived.
    esc.teach(6, {.first = "", .request = 3});
    esc.answer(35, "x");
    esc.next(sim::silence());
    EXPECT_EQ(runEsc(35, 2), 64);
    server->send(ack);
    {
        // While this object lives, output may be held back so that a command without an answer
        // leaves together with the one after it. The end of the scope releases what is still held,
        // here `def`.
        const CommandsTogether together(true);
        EXPECT_EQ(runEsc(6, 0, "abc"), 0);
#ifdef __linux__
        EXPECT_TRUE(isTcpOutputHeld());
#endif
        EXPECT_EQ(runEsc(35, 2), 0) << "the late ACK was dropped before the first of the two";
        EXPECT_EQ(answerBytes(1), "x");
        EXPECT_EQ(runEsc(6, 0, "def"), 0);
    }
    // The system would keep the last one back for a fifth of a second.
    server->settle();
    EXPECT_THAT(esc.takeRequests(),
                ElementsAre(EscRequest{35, ""}, EscRequest{6, "abc"}, EscRequest{35, ""}, EscRequest{6, "def"}));
    {
        const CommandsTogether off(false);
        EXPECT_EQ(runEsc(6, 0, "ghi"), 0);
        // Made with false, the object holds nothing back, and the command goes out alone.
        EXPECT_FALSE(isTcpOutputHeld());
        server->settle();
        EXPECT_THAT(esc.takeRequests(), ElementsAre(EscRequest{6, "ghi"}));
    }
}

TEST_F(EscExecutorTest, OnlyTheSingleTryHeedsAPendingError) {
    esc.answer(35);
    LegacyErrorByte = 21;
    // A single try finds the pending 21 and sends nothing, whereas `ExecuteLegacyCommand` clears
    // the error first.
    ExchangeEscCommandOnce({35, 1});
    EXPECT_EQ(server->takeReceived(), "");
    // Only the low byte of these arguments counts: code 35, a first answer of 1 and a second of 0.
    ExecuteLegacyCommand(256 + 35, 256 + 1, 0, 256);
    EXPECT_EQ(LegacyErrorByte, 0);
    EXPECT_EQ(server->takeReceived(), "\x1B\x23");
}

}  // namespace
}  // namespace morw::legacy
