/*
 * Checks reading and writing the address and name lines of the receipt header. The simulated
 * device answers YYR with its field limits and yHR with either the address or one name line, taken
 * from the fixture's lines. The library asks for the limits once per connection and then checks
 * texts against them without further frames. Tests therefore expect YYR in the first exchange
 * after connecting and not again later.
 */
#include "api/api_fixture.hpp"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ReceiptHeader : public test::ApiTest {
protected:
    ReceiptHeader() {
        // Four lines; street 12, house 4, apartment 3, post code 6, town 8, post town 10.
        device.answer("YYR", "JA4;B100;C12;D4;E3;F6;G8;H10");
        // A request with a line number in v is about the name, one without it is about the
        // address. Lines are numbered from 1, and at() throws if a number beyond the four is ever
        // requested.
        device.answer("yHR", [this](const sim::StxRequest& request) -> std::string {
            const std::string lineNo = request.record('v', 'a');
            return lineNo.empty() ? "BfTown;g00-950|ChPost|wAcStreet;d12;e"
                                  : "va" + lineNo + ";b" + lines.at(std::stoul(lineNo) - 1);
        });
    }

    int32_t readAddress() { return GetHeaderAddress(field[0], field[1], field[2], field[3], field[4], field[5]); }
    int32_t readName(int32_t length = 64) { return GetHeaderName(buffer, length, &lastLine, &size); }

    std::array<std::string, 4> lines{"Alpha", "", "Gamma", ""};
    // The longest field, the street, has 12 characters and a terminator.
    std::array<test::TextBuffer<13>, 6> field;
    test::TextBuffer<64> buffer;
    int32_t lastLine = -1;
    int32_t size = -1;
};

TEST_F(ReceiptHeader, AddressTravelsBothWaysUnconverted) {
    connectStx(30);
    // The caller's order is post code, post town, town, street, house, apartment, while the reply
    // starts with the town. Reading asks for the address first and for the limits afterwards, and
    // writing does it the other way round.
    EXPECT_EQ(readAddress(), 0);
    EXPECT_THAT((std::array{field[0].text(), field[1].text(), field[2].text(), field[3].text(), field[4].text(),
                            field[5].text()}),
                ElementsAre("00-950", "Post", "Town", "Street", "12", ""));
    EXPECT_THAT(takeFrames(), ElementsAre("yHR|w", "YYR|J"));

    device.codePage = "CP852";
    // Connecting again makes the library ask for the limits anew. The post code is accepted
    // without its dash, and 0xA3 and 0xBF are sent unconverted.
    connectStx(36);
    EXPECT_EQ(SetHeaderAddress("00950", "Post", "\xA3om\xBFy", "Street", "12", ""), 0);
    EXPECT_THAT(takeFrames(), ElementsAre("YYR|J", "yHW|Bf\xA3om\xBFy;g00950|ChPost|wAcStreet;d12;e"));
}

TEST_F(ReceiptHeader, EachAddressFieldHasTheDevicesLimit) {
    connectStx(30);
    const auto write = [](const std::array<std::string, 6>& texts) {
        return SetHeaderAddress(texts[0].c_str(), texts[1].c_str(), texts[2].c_str(), texts[3].c_str(),
                                texts[4].c_str(), texts[5].c_str());
    };
    // These texts have exactly the allowed lengths 6, 10, 8, 12, 4 and 3, so one more character in
    // any of them must give 239.
    const std::array<std::string, 6> longest{"123456", "1234567890", "12345678", "123456789012", "1234", "123"};
    EXPECT_EQ(write(longest), 0);
    takeFrames();
    for (size_t index = 0; index < longest.size(); ++index) {
        auto texts = longest;
        texts[index] += 'x';
        EXPECT_EQ(write(texts), 239) << index;
    }
    // A post code can also be too short: four characters are refused, while five were accepted
    // above.
    EXPECT_EQ(write({"1234"}), 239);
    // A null text gives 255 when writing, but a null buffer gives 225 when reading.
    EXPECT_EQ(SetHeaderAddress("123456", "", "", nullptr, "", ""), 255);
    EXPECT_EQ(GetHeaderAddress(field[0], field[1], field[2], field[3], field[4], nullptr), 225);
    EXPECT_THAT(takeFrames(), IsEmpty());

    // The limits also apply to what the device sends. The street has 17 characters against 12, and
    // no field is written, not even the good post code.
    device.next("yHR", "BfTown;g00-950|ChPost|wAcA street too long;d12;e");
    EXPECT_EQ(readAddress(), 239);
    EXPECT_TRUE(field[0].untouched());
}

TEST_F(ReceiptHeader, NameIsItsLinesThatAreNotEmpty) {
    connectStx(30);
    EXPECT_EQ(readName(), 0);
    EXPECT_EQ(buffer.text(), "Alpha\nGamma\n");
    // lastLine is the number of the last line with text, not a count of such lines. The size is 5
    // + 1 + 5 + 1 = 12, with a line feed after each text.
    EXPECT_EQ(std::pair(lastLine, size), std::pair(3, 12));
    EXPECT_THAT(takeFrames(), ElementsAre("YYR|J", "yHR|va1", "yHR|va2", "yHR|va3", "yHR|va4"));

    // A refused line ends the name without an error and keeps what came before. A corrupt reply is
    // an error instead, and the size is then 0.
    device.nth(2, "yHR", sim::refuse(50));
    EXPECT_EQ(readName(), 0);
    EXPECT_EQ(buffer.text(), "Alpha\n");

    device.nth(2, "yHR", sim::corrupt());
    EXPECT_EQ(readName(), 23);
    EXPECT_EQ(size, 0);
}

TEST_F(ReceiptHeader, SmallBufferGetsACutTextAndTheFullSize) {
    connectStx(30);
    // The length includes the terminator, so 5 leaves room for "Alph". With 0 or less nothing is
    // written, yet the size is still the full 5. The expected texts contain zero bytes and so need
    // an explicit length.
    const std::pair<int32_t, std::string> cases[] = {
        {-1, "#######"}, {0, "#######"}, {1, {"\0######", 7}}, {5, {"Alph\0##", 7}}, {6, {"Alpha\0#", 7}},
    };
    for (const auto& [length, expected] : cases) {
        test::TextBuffer<16> line;
        EXPECT_EQ(GetHeaderNameLine(1, line, length, &size), 0);
        EXPECT_EQ(line.bytes.substr(0, 7), expected);
        EXPECT_EQ(size, 5);
    }
}

TEST_F(ReceiptHeader, LineNumbersAreTheDevicesButAnyLengthIsSent) {
    connectStx(30);
    const std::string text(150, 'x');
    // The line number is held to the device's four lines, but the 150 characters are sent in full.
    EXPECT_EQ(SetHeaderNameLine(4, text.c_str()), 0);
    EXPECT_EQ(SetHeaderNameLine(5, "x"), 239);
    EXPECT_EQ(SetHeaderNameLine(1, nullptr), 255);
    // A refused line number also sets the size to 0, so no old value stays behind.
    EXPECT_EQ(GetHeaderNameLine(0, buffer, 64, &size), 239);
    EXPECT_EQ(size, 0);
    // A null buffer is refused even with length 0, so it cannot be used to ask for the size alone.
    EXPECT_EQ(GetHeaderNameLine(1, nullptr, 0, &size), 225);
    EXPECT_EQ(GetHeaderNameLine(1, buffer, 64, nullptr), 225);
    EXPECT_EQ(GetHeaderName(buffer, 64, nullptr, &size), 225);
    EXPECT_THAT(takeFrames(), ElementsAre("YYR|J", "yHW|va4;b" + text));
}

TEST_F(ReceiptHeader, DevicesWithoutLimitsOfTheirOwnAreRefused) {
    for (const int model : {17, 32, 38, 42}) {
        connectStx(model);
        EXPECT_THAT((std::array{readAddress(), SetHeaderAddress("00-950", "", "", "", "", ""), readName(),
                                GetHeaderNameLine(1, buffer, 64, &size), SetHeaderNameLine(1, "x")}),
                    testing::Each(240))
            << model;
        // readAddress sends its request before it looks for limits and fails afterwards. The other
        // four calls need the limits first and send nothing.
        EXPECT_THAT(takeFrames(), ElementsAre("yHR|w")) << model;
    }
}

}  // namespace
