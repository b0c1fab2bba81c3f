/*
 * Checks how one line of the port configuration becomes the global link settings, and how the
 * first usable entry of a file is chosen. ParsePortLine tells success by its result and leaves
 * what it read in globals, whereas ReadPortConfigLine reports through the error byte. The tests
 * therefore compare those globals after each call.
 */
#include "legacy/files/run_fixture.hpp"

namespace morw::legacy {
namespace {

using PortLine = RunTest;

// The stored values are not always those written. "$4B00" is hexadecimal for 19200. MUX2 at 19200
// sets the link to 57600 and keeps 19200 as the adapter's rate, and its address 1 is stored as 2.
// An empty parity field, as in "MUX4:5::n", gives the same parity 2 as a missing one in MUX0.
TEST_F(PortLine, SetsTheLinkSettings) {
    // Port, baud rate, mode, kind, multiplexer mode, parity, address, adapter, adapter's baud rate, CTS, buffering.
    const std::pair<const char*, std::vector<int32_t>> cases[] = {
        {"COM3:9600:MUX0:0", {3, 9600, 0, 0, 0, 2, 1, 0, 0, 1, 1}},
        {" com255:$4B00:stx1:4 ;note", {255, 19200, 2, 0, 1, 0, 4, 1, 0, 0, 1}},
        {"COM1:9600:STX2:3", {1, 115200, 2, 1, 1, 0, 2, 0, 0, 1, 1}},
        {"COM1:19200:MUX2:1", {1, 57600, 1, 1, 1, 0, 2, 0, 19200, 1, 1}},
        {"COM1:9600:MUX3:8:O:1:0", {1, 9600, 0, 0, 3, 1, 8, 0, 0, 1, 0}},
        {"COM1:9600:MUX4:5::n", {1, 9600, 0, 0, 2, 2, 5, 0, 0, 0, 1}},
        {"COM1:28800:MUX5:4:S", {1, 28800, 1, 2, 1, 4, 4, 0, 28800, 1, 1}},
        {"COM1:9600:MUX6:2:M", {1, 9600, 0, 2, 1, 3, 2, 1, 0, 1, 1}},
        {"COM1:14400:MUX7:1", {1, 14400, 1, 0, 1, 2, 1, 0, 9600, 1, 1}},
        {"COM1:9600:MUX8:16", {1, 57600, 1, 1, 2, 0, 2, 0, 9600, 1, 1}},
    };
    for (const auto& [line, expected] : cases) {
        // Without the reset, a setting that a line leaves out would keep the value of the case
        // before.
        resetLinkSettings();
        EXPECT_TRUE(ParsePortLine(line)) << line;
        EXPECT_EQ(
            (std::vector<int32_t>{LegacyPortNumber, LegacyBaudRate, static_cast<int32_t>(LegacyLinkMode),
                                  static_cast<int32_t>(LegacyLinkKind), static_cast<int32_t>(LegacyMultiplexerMode),
                                  static_cast<int32_t>(LegacyParityMode), LegacyDeviceAddress, NetworkAdapterInUse,
                                  AdapterBaudRate, LegacyCtsFlowControl, BufferedSerialWrite}),
            expected)
            << line;
    }
}

TEST_F(PortLine, RefusesFaultyFields) {
    // The limits are tried just outside: ports 0 and 256, rates 0 and 115201. Which rates are
    // allowed depends on the mode, since 28800 passes with MUX5 but not with MUX2.
    for (const char* line :
         {"", "COM1 9600 MUX0 1", "COM1:9600:MUX0\t1", "COM0:9600:MUX0:1", "COM256:9600:MUX0:1", "COM1:0:MUX0:1",
          "COM1:115201:MUX0:1", "COM1:9600:MUX0", "COM1:9600:MUX0:2", "COM1:9600:MUX3:0", "COM1:9600:MUX9:1",
          "COM1:9600:STX5:1", "COM1:28800:MUX2:1", "COM1:14400:MUX5:1", "COM1:9600:MUX0:1:OO", "COM1:9600:MUX0:1:X",
          "COM1:9600:MUX0:1:E:2", "COM1:9600:MUX0:1:E:1:01"}) {
        EXPECT_FALSE(ParsePortLine(line)) << line;
    }
    // Settings are stored field by field, so a line refused at its rate has already changed the
    // port.
    EXPECT_FALSE(ParsePortLine("COM7:x"));
    EXPECT_EQ(LegacyPortNumber, 7);
}

TEST_F(PortLine, FirstEntryOfTheFileDecides) {
    PortConfigFileName = "ports.txt";
    const auto outcome = [](const std::vector<std::string>& lines) {
        openWith(PortConfigFileHandle, PortConfigFileName, lines);
        ReadPortConfigLine();
        return LegacyErrorByte;
    };
    EXPECT_EQ(outcome({"#header"}), 16);
    // Comments and empty lines are passed over; a file with nothing else gives 13, unlike the 16
    // of a wrong line.
    EXPECT_EQ(outcome({";note", ""}), 13);
    EXPECT_EQ(outcome({"$1\tCOM2:9600:MUX2:1\t3"}), 16);  // multiplexer packets need an identifier
    // 65536 is one more than 16 bits hold, and the third field is remembered as the place of the
    // fault.
    EXPECT_EQ(outcome({"$1\tCOM2:9600:MUX0:0\t65536"}), 16);
    EXPECT_EQ(LastOtherFieldNumber, 3);

    EXPECT_EQ(outcome({";note", "$1\tCOM2:9600:MUX0:0\t3", "$2\tCOM9:9600:MUX0:0\t3"}), 0);
    EXPECT_EQ(LegacyPortNumber, 2);
    EXPECT_EQ(DeviceIdentifierText, "Tavex (identyfikator domyslny)");
    EXPECT_EQ(outcome({"$1\tCOM2:9600:MUX2:1\t3\tTill"}), 0);
    EXPECT_EQ(DeviceIdentifierText, "Till (identyfikator z pliku ports.txt)");
}

}  // namespace
}  // namespace morw::legacy
