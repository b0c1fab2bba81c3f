/*
 * Runs the clock calls against a simulated device over two protocols, one of text frames and one
 * of byte commands. Setting the time differs between them: the first writes a whole new time
 * beside the date it has just read, the second sends a shift in minutes and reads the clock again.
 * Each test scripts the answers before the call that uses them.
 */
#include "api/api_fixture.hpp"

namespace {

using sim::bytes;
using sim::EscRequest;
using testing::ElementsAre;
using testing::HasSubstr;

class DeviceClock : public test::ApiTest {
protected:
    static std::string clockAt(int hour, int minute) {
        return bytes({1, 8, 0, 3, 2, 4, hour / 10, hour % 10, minute / 10, minute % 10});
    }

    test::TextBuffer<> text;
};

TEST_F(DeviceClock, StxClockIsTwelveDigits) {
    reload("LogLevel=4\n");
    connectStx(30);
    for (const char* answer : {"A25031814300", "A2503181430051", "A25031814300x", "A-50318143005", "B250318143005"}) {
        device.next("XCR", answer);
        EXPECT_EQ(pReadClock(text), 23) << answer;
        EXPECT_EQ(LastError(), 23);
    }
    // A refusal by the device is returned but leaves LastError at 0, unlike the malformed answers
    // above.
    device.next("XCR", sim::refuse(37));
    EXPECT_EQ(pReadClock(text), 37);
    EXPECT_EQ(LastError(), 0);
    EXPECT_TRUE(text.untouched());

    device.answer("XCR", "A250318143005");
    EXPECT_EQ(sReadClock(text), 0);
    EXPECT_EQ(text.text(), "25.03.18;14:30:05");
    EXPECT_THAT(logText(), HasSubstr("Read time: 25.03.18;14:30:05"));
    EXPECT_THAT(logText(), HasSubstr("Function pReadClock returned error 37"));
}

TEST_F(DeviceClock, FirstGenerationHasNoSeconds) {
    esc.answer(53, clockAt(12, 30));
    esc.answer(64, clockAt(12, 30) + bytes({4, 5}));
    connectEsc(1);
    EXPECT_STREQ(xReadClock(), "18.03.24;12:30");
    connectEsc(4);
    EXPECT_STREQ(xReadClock(), "18.03.24;12:30:45");

    esc.forget(64);
    EXPECT_STREQ(xReadClock(), "");
    EXPECT_EQ(LastError(), 24);
    EXPECT_EQ(sReadClock(text), 24);
    EXPECT_TRUE(text.untouched());
}

TEST_F(DeviceClock, StxTimeIsSetWithTheDeviceDate) {
    connectStx(30);
    device.answer("XCR", "A250308235959");
    EXPECT_EQ(ChangeTime(4, 30), 0);
    EXPECT_THAT(takeFrames(), ElementsAre("XCR", "XCW|A250308043000"));

    // Hour 100 is refused only after the clock was read, hence three XCR and no XCW below. 99:99
    // fits two digits each and is left to the device.
    EXPECT_EQ(ChangeTime(100, 0), 223);
    EXPECT_EQ(ChangeTime(0, -1), 223);
    device.next("XCR", sim::refuse(37));
    EXPECT_EQ(ChangeTime(4, 30), 37);
    EXPECT_THAT(takeFrames(), ElementsAre("XCR", "XCR", "XCR"));
    device.next("XCW", sim::refuse(0x226));
    EXPECT_EQ(ChangeTime(99, 99), 0x26);
}

TEST_F(DeviceClock, ByteClockIsShiftedAndReadBack) {
    connectEsc(4);
    esc.answer(102, bytes({0, 0}));
    esc.answer(53, clockAt(12, 30));
    esc.accept(54, 3);
    const struct {
        int hour, minute;
        std::string request;
    } shifts[] = {{13, 30, bytes({1, 6, 0})}, {12, 5, bytes({0, 2, 5})}, {13, -29, bytes({1, 0, 1})}};
    // Counted from 12:30, a first byte of 1 moves forward and 0 back, then come the tens and ones
    // of the minutes: 12:05 is 25 back, and 13:-29 is 12:31, one forward.
    for (const auto& [hour, minute, request] : shifts) {
        esc.nth(2, 53, sim::ack + clockAt(13, 30));
        EXPECT_EQ(ChangeTime(hour, minute), 0);
        EXPECT_THAT(takeCommands(),
                    ElementsAre(EscRequest{102}, EscRequest{53}, EscRequest{54, request}, EscRequest{53}));
    }
    // The clock still reads 12:30 after the shift, which gives 230.
    EXPECT_EQ(ChangeTime(12, 31), 230);
}

TEST_F(DeviceClock, ByteClockReachesTheLastMinuteOfTheDay) {
    connectEsc(4);
    esc.answer(102, bytes({0, 0}));
    esc.answer(53, clockAt(23, 30));
    esc.accept(54, 3);
    esc.nth(2, 53, sim::ack + clockAt(23, 59));
    EXPECT_EQ(ChangeTime(23, 59), 0);
    EXPECT_THAT(takeCommands(),
                ElementsAre(EscRequest{102}, EscRequest{53}, EscRequest{54, bytes({1, 2, 9})}, EscRequest{53}));
}

TEST_F(DeviceClock, ByteClockRefusesWhatTheDeviceWould) {
    connectEsc(4);
    esc.answer(102, bytes({0, 0}));
    esc.answer(53, clockAt(12, 30));
    EXPECT_EQ(ChangeTime(12, 30), 228);
    EXPECT_EQ(ChangeTime(13, 31), 229);
    EXPECT_EQ(ChangeTime(11, 29), 229);
    // In 32 bits this hour times 60 would wrap to 720, and 12:31 would look one minute away.
    EXPECT_EQ(ChangeTime(INT32_MIN + 12, 31), 229);
    takeCodes();
    EXPECT_EQ(ChangeTime(24, 0), 223);
    EXPECT_EQ(ChangeTime(12, 60), 223);
    // The answer to 102 is judged before the hour, so 24:00 now gives 218 and not 223.
    esc.answer(102, bytes({5, 0}));
    EXPECT_EQ(ChangeTime(24, 0), 218);
    EXPECT_THAT(takeCodes(), ElementsAre(102, 102, 102));
}

}  // namespace
