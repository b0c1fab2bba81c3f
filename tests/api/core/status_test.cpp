/*
 * Drives the library's status calls against a simulated device, linked by connectStx or connectEsc
 * with a model number. Each test sets the device's lasting status or queues single answers, makes
 * the calls, then compares return codes, output values and, in places, the requests the device
 * saw. The tests of long waits use clocks that skip ahead instead of waiting for real.
 */
#include "api/api_fixture.hpp"
#include "morwick/legacy.hpp"

namespace {

using namespace std::chrono_literals;
using sim::bytes;
using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Lt;

class Status : public test::ApiTest {
protected:
    // The bytes start at -1, a value no status byte can have, so an output that ReadStatus leaves
    // alone fails the comparison.
    std::array<int32_t, 4> readStatus() {
        std::array<int32_t, 4> status{-1, -1, -1, -1};
        EXPECT_EQ(ReadStatus(&status[0], &status[1], &status[2], &status[3]), 0);
        return status;
    }
};

TEST_F(Status, MostModelsAreAskedForTheFourBytes) {
    connectStx(30);
    device.fiscalStatus = 0xF3;
    device.deviceStatus = 0x15;
    device.printerStatus = 0x80;
    device.serviceStatus = 0x34;
    EXPECT_THAT(readStatus(), ElementsAre(0xF3, 0x15, 0x80, 0x34));
    EXPECT_THAT(takeCodes(), ElementsAre(155, 148, 149, 150));
    EXPECT_EQ(xReadStatus(2), 0x80);
    EXPECT_EQ(xReadStatus(4), 0);

    // Silence on 149, the third request, comes after byte 1 was already read: xReadStatus still
    // returns 0x15 and only LastError tells of the 64, which reading it clears.
    esc.next(149, sim::silence());
    EXPECT_EQ(xReadStatus(1), 0x15);
    EXPECT_EQ(LastError(), 64);
    EXPECT_EQ(LastError(), 0);
}

TEST_F(Status, BytesAreComposedFromTheGroupsWhereTheDeviceHasNone) {
    connectStx(37);
    device.answer("XTR", "E0");
    EXPECT_THAT(readStatus(), ElementsAre(0x0B, 0, 0, 0x34));
    EXPECT_THAT(takeFrames(), ElementsAre("YSR|R1", "YSR|R2", "YSR|R3", "YSR|R4", "YSR|R5", "YSR|R6", "XTR"));

    const struct {
        int group, bit, byte, flips;
    } cases[] = {
        {6, 3, 0, 0x08}, {1, 12, 0, 0x04}, {6, 0, 0, 0x01},  {3, 5, 1, 0x40},  {4, 12, 1, 0x20},
        {3, 0, 1, 0x10}, {3, 19, 1, 0x08}, {3, 22, 1, 0x04}, {2, 9, 1, 0x02},  {4, 13, 1, 0x01},
        {2, 3, 2, 0x40}, {4, 9, 2, 0x20},  {4, 11, 2, 0x10}, {3, 23, 2, 0x08}, {2, 2, 2, 0x04},
        {2, 1, 2, 0x02}, {2, 4, 2, 0x02},  {2, 0, 2, 0x01},  {3, 3, 3, 0x40},  {3, 21, 3, 0x08},
    };
    device.answer("XTR", "E26");
    for (const auto& [group, bit, byte, flips] : cases) {
        device.statusGroups = {};
        device.statusGroups[group] = 1U << bit;
        std::array expected{0xAB, 0, 0, 0x34};
        // XOR, because a status bit may clear a bit of the byte as well as set one: from 0xAB,
        // flipping 0x08 gives 0xA3 while 0x04 gives 0xAF.
        expected[byte] ^= flips;
        EXPECT_EQ(readStatus(), expected) << "group " << group << " bit " << bit;
    }
}

TEST_F(Status, StatusWordMustBeEightHexadecimalDigits) {
    connectStx(30);
    // The pharmacy flag is bit 18: 0x00040000 sets it, and 0xFFFBFFFF is the word with just this
    // bit clear. Letter case and a trailing x do not matter, but a sign, a short word or a second
    // B field gives 23 and leaves the output at -1.
    const struct {
        std::string answer;
        int code, pharmacy;
    } cases[] = {
        {"SB00040000", 0, 1},   {"SBfFfBfFfFx", 0, 0}, {"SB0004000", 23, -1},
        {"SB0004000G", 23, -1}, {"SA4", 23, -1},       {"SB00040000;B00040000", 23, -1},
        {"SB-0040000", 23, -1},
    };
    for (const auto& [answer, code, expected] : cases) {
        device.next("YSR", answer);
        int32_t pharmacy = -1;
        EXPECT_EQ(isPrinterPharmacy(&pharmacy), code) << answer;
        EXPECT_EQ(pharmacy, expected) << answer;
        EXPECT_EQ(LastError(), code) << answer;
    }
}

TEST_F(Status, PrintControlNamesTheFirstFaultOfAnStxDevice) {
    connectStx(30);
    // From 0x1E to 0x10 each row drops the lowest bit of group 2, which exposes the next fault in
    // the order. Group 3 holds 1 in those rows, yet group 2 decides.
    const struct {
        uint32_t group2, group3;
        int waiting, looking;
    } cases[] = {
        {0, 0, 0, 0},        {0x1E, 1, 109, 109}, {0x1C, 1, 103, 103},    {0x18, 1, 110, 112},    {0x10, 1, 109, 248},
        {0, 0x29, 107, 107}, {0, 0x28, 106, 101}, {0, 0x80020, 106, 106}, {0, 0x80000, 108, 108},
    };
    for (const auto& [group2, group3, waiting, looking] : cases) {
        device.statusGroups = {0, 0, group2, group3};
        EXPECT_EQ(std::pair(PrintControl(0), PrintControl(1)), std::pair(waiting, looking)) << group2 << ' ' << group3;
    }
}

TEST_F(Status, PrintControlWaitsForABusyStxPrinterButNotForEver) {
    connectStx(30);
    device.next("YSR", "SB00000001");
    device.next("YSR", "SB00000200");
    EXPECT_EQ(PrintControl(0), 0);
    EXPECT_THAT(clock.takePauses(), ElementsAre(200ms, 200ms));

    DisableLog();
    // The same busy bit gives 0 at once with argument 1, but with 0 it is polled until the time
    // runs out and the result is 111.
    device.statusGroups[2] = 1;
    EXPECT_EQ(PrintControl(1), 0);
    const platform::Milliseconds before = clock.skipped();
    EXPECT_EQ(PrintControl(0), 111);
    EXPECT_THAT(clock.skipped() - before, AllOf(Ge(29min), Lt(30min + 1s))) << "half an hour, with the real time";
}

TEST_F(Status, PrintControlJudgesTheStatesOfAByteDevice) {
    connectEsc(12);
    const struct {
        int device, printer, check, code;
    } cases[] = {
        {0, 0, 0, 0},      {0, 0x02, 0, 109},    {0, 0x84, 0, 102}, {0, 0x04, 0, 103},
        {0, 0x41, 0, 112}, {0x02, 0x41, 1, 112}, {0x02, 0, 1, 112},
    };
    for (const auto& [deviceStatus, printerStatus, check, code] : cases) {
        device.deviceStatus = deviceStatus;
        device.printerStatus = printerStatus;
        EXPECT_EQ(PrintControl(check), code) << deviceStatus << ' ' << printerStatus;
    }

    device.deviceStatus = device.printerStatus = 0;
    takeCodes();
    // One round asks 149, 149, 148, 149. The third 149 reports busy, so a second full round
    // follows, which makes eight codes.
    esc.nth(3, 149, bytes({0x01}));
    EXPECT_EQ(PrintControl(1), 0);
    EXPECT_THAT(takeCodes(), ElementsAre(149, 149, 148, 149, 149, 149, 148, 149));

    // With argument 0 a device byte of 0x02 leads to a new round, whose first 149 is the fourth in
    // all and yields 109.
    esc.next(148, bytes({0x02}));
    esc.nth(4, 149, bytes({0x02}));
    EXPECT_EQ(PrintControl(0), 109);
}

TEST_F(Status, PrintControlGivesUpOnAByteDeviceThatNeverFinishes) {
    test::HurryingClock hurrying;
    connectEsc(12);
    device.printerStatus = 0x01;
    platform::setClock(&hurrying);
    EXPECT_EQ(PrintControl(0), 111);
    // Put back while hurrying still exists, as the platform was given a pointer to this local
    // object.
    platform::setClock(&clock);
    EXPECT_THAT(hurrying.ahead(), AllOf(Ge(29min), Lt(31min))) << "half an hour";
}

TEST_F(Status, IdentifiersAreReadEvenAfterAFailedCall) {
    connectStx(30);
    const std::string software(64, 'S'), hardware(64, '7');
    test::TextBuffer<65> softwareId, hardwareId;
    EXPECT_EQ(pReadSoftwareIdAndHardwareId(softwareId, nullptr), 225);

    // Field A fills the second output and field B the first; 64 characters and the terminator just
    // fit the buffers of 65.
    device.next("xHR", "A" + hardware + "|B" + software);
    EXPECT_EQ(pReadSoftwareIdAndHardwareId(softwareId, hardwareId), 0);
    EXPECT_EQ(softwareId.text(), software);
    EXPECT_EQ(hardwareId.text(), hardware);

    device.next("xHR", sim::refuse(1103));
    EXPECT_EQ(pReadSoftwareIdAndHardwareId(softwareId, hardwareId), 254);
}

}  // namespace
