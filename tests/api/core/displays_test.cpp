#include "api/api_fixture.hpp"
#include "api/facade/document_state.hpp"

namespace {

using sim::bytes;
using sim::EscRequest;
using testing::ElementsAre;
using testing::IsEmpty;

class Displays : public test::ApiTest {
protected:
    int32_t readConfiguration(int32_t displayNo) {
        return GetDisplayConfiguration(displayNo, type, version, address, &port);
    }

    static int32_t displayNo() {
        int32_t number = -1;
        EXPECT_EQ(GetDisplayNo(&number), 0);
        return number;
    }

    test::TextBuffer<> type, version, address;
    int32_t port = -1;
};

TEST_F(Displays, CommandsNameTheDisplay) {
    connectStx(36);
    EXPECT_EQ(CheckDisplayPresent(1), 0);
    EXPECT_EQ(DeleteDisplay(50), 0);
    EXPECT_EQ(DisplayTestString(2, "abc"), 0);
    EXPECT_EQ(DisplayTestString(2, ""), 0);
    EXPECT_EQ(DisplayTestQRCode(3, "qr"), 0);
    EXPECT_EQ(SetDisplayConfiguration(99, "T", "1", "", 9100), 0);
    EXPECT_EQ(SetDisplayConfiguration(4, "T", "1", "A", 9100), 0);
    EXPECT_THAT(takeFrames(), ElementsAre("LCD|Y1", "YDD|A50", "YDT|A2|Cabc", "YDT|A2", "YDT|A3|Dqr",
                                          R"(YDW|A99|B{"type":"T","ver":"1"})",
                                          R"(YDW|A4|B{"type":"T","ver":"1","conf":{"ip":"A","port":"9100"}})"));
}

TEST_F(Displays, BadArgumentsSendNothing) {
    connectStx(36);
    EXPECT_EQ(CheckDisplayPresent(0), 239);
    EXPECT_EQ(DeleteDisplay(51), 239);
    EXPECT_EQ(readConfiguration(51), 239);
    EXPECT_EQ(DisplayTestString(1, std::string(101, 'x').c_str()), 239);
    EXPECT_EQ(DisplayTestQRCode(1, std::string(501, 'x').c_str()), 239);
    EXPECT_EQ(DisplayTestString(1, "a\x1Dz"), 239);
    EXPECT_EQ(SetDisplayConfiguration(1, std::string(4097, 'x').c_str(), "1", "", 0), 239);
    EXPECT_EQ(DisplayTestString(1, nullptr), 255);
    EXPECT_EQ(DisplayTestQRCode(1, nullptr), 255);
    EXPECT_EQ(SetDisplayConfiguration(1, "T", "1", nullptr, 0), 255);
    EXPECT_EQ(GetDisplayConfiguration(1, type, version, address, nullptr), 225);
    EXPECT_EQ(GetDisplayNo(nullptr), 225);
    EXPECT_THAT(takeFrames(), IsEmpty());
    EXPECT_EQ(LastError(), 0);
}

TEST_F(Displays, OnlyVirtualRegistersHaveThem) {
    connectStx(38);
    morw::api::document.receiptOpen = true;
    EXPECT_THAT(
        (std::array{CheckDisplayPresent(1), DeleteDisplay(1), DisplayTestString(1, "a"), DisplayTestQRCode(1, "a"),
                    readConfiguration(1), SetDisplayConfiguration(1, "", "", "", 0), SendAddDispData("a")}),
        testing::Each(240));
    EXPECT_THAT(takeFrames(), IsEmpty());
}

TEST_F(Displays, OnlyTheCheckTakesAnUnknownRequestForNotSupported) {
    connectStx(42);
    device.answer("LCD", sim::refuse(1103));
    device.answer("YDD", sim::refuse(1103));
    EXPECT_EQ(CheckDisplayPresent(1), 240);
    EXPECT_EQ(DeleteDisplay(1), 254);
    device.next("LCD", sim::refuse(1104));
    EXPECT_EQ(CheckDisplayPresent(1), 254);
}

TEST_F(Displays, ConfigurationIsReadFromItsText) {
    connectStx(35);
    device.next("YDR", R"(A7|B{"type":"T","ver":"1.2","conf":{"ip":"10.0.0.7","port":9100}})");
    EXPECT_EQ(readConfiguration(7), 0);
    EXPECT_THAT(takeFrames(), ElementsAre("YDR|A7"));
    EXPECT_THAT((std::array{type.text(), version.text(), address.text()}), ElementsAre("T", "1.2", "10.0.0.7"));
    EXPECT_EQ(port, 9100);

    device.next("YDR", R"(A7|B{"ver":"2","type":"U"})");
    EXPECT_EQ(readConfiguration(7), 0);
    EXPECT_EQ(address.text(), "");
    EXPECT_EQ(port, 0);

    device.next("YDR", R"(A7|B{"type":"V"})");
    EXPECT_EQ(readConfiguration(7), 255);
    device.next("YDR", "A7");
    EXPECT_EQ(readConfiguration(7), 254);
    EXPECT_EQ(type.text(), "U");
}

TEST_F(Displays, AdditionalDataIsOneByteDuringAReceipt) {
    connectStx(36);
    EXPECT_EQ(SendAddDispData("a"), 201);
    EXPECT_EQ(LastError(), 0);

    morw::api::document.receiptOpen = true;
    EXPECT_EQ(SendAddDispData("ab"), 239);
    EXPECT_EQ(SendAddDispData(nullptr), 255);
    EXPECT_EQ(SendAddDispData("a"), 0);
    EXPECT_THAT(takeFrames(), ElementsAre("LDD|Sa"));
}

TEST_F(Displays, NumberStartsFromTheConfigurationAndIsNotWrittenBack) {
    EXPECT_EQ(displayNo(), 0);
    reload("DisplayNo=3\n");
    EXPECT_EQ(displayNo(), 3);
    EXPECT_EQ(SetDisplayNo(77, 2), 0);
    EXPECT_EQ(displayNo(), 77);
    EXPECT_EQ(ConfigGet("DisplayNo", type), 0);
    EXPECT_EQ(type.text(), "3");
}

class DisplayText : public test::ApiTest {
protected:
    void connectDisplay(int model, int flags, int secondFlags = 0) {
        connectEsc(model);
        esc.answer(86, bytes({flags}));
        esc.accept(82, sim::RequestLength::until("\n\x1BS"));
        esc.answer(117);
        // Only a longer answer than the display's reaches the second position.
        esc.answer(102, bytes({0, secondFlags}));
        unsigned char answer[3];
        ASSERT_EQ(RSSequence(102, 3, 0, answer, nullptr), 0);
        takeCommands();
    }

    static EscRequest line(std::initializer_list<int> opening, const std::string& text) {
        return {82, bytes(opening) + text + "\n\x1BS"};
    }

    const EscRequest status{86};
};

TEST_F(DisplayText, ShortDisplaysShowNineCharactersInTheDevicesCodePage) {
    connectDisplay(2, 0x04);
    EXPECT_EQ(pDisplayKX410(2, "Żółw 12,50 zł"_cp1250.data()), 0);
    EXPECT_THAT(takeCommands(), ElementsAre(status, line({0x0B, '2'}, "\xBD\xA2\x88w 12,5")));

    connectDisplay(1, 0x05);
    EXPECT_EQ(pDisplayKX410(2, "1234567890"), 0);
    EXPECT_THAT(takeCommands(), ElementsAre(status, line({}, "123456789")));
}

TEST_F(DisplayText, LongDisplaysShowTwoLinesOfTwenty) {
    const std::string first(20, 'a'), second(20, 'b');
    connectDisplay(3, 0, 0x02);
    EXPECT_EQ(pDisplayKX410(0, (first + second + "extra").c_str()), 0);
    EXPECT_THAT(takeCommands(), ElementsAre(status, line({0x19}, first), line({0x0C}, second)));

    connectDisplay(6, 0, 0x02);
    EXPECT_EQ(pDisplayKX410(0, "short"), 0);
    EXPECT_THAT(takeCommands(), ElementsAre(status, line({0x0B}, "short"), line({0x0C}, "")));

    esc.next(82, sim::nak());
    EXPECT_EQ(pDisplayKX410(0, "short"), 24);
    EXPECT_EQ(LastError(), 24);
    EXPECT_THAT(takeCodes(), ElementsAre(86, 82));
}

TEST_F(DisplayText, NumberFourSendsNoTextAndAnUnknownDisplayGetsNone) {
    connectDisplay(5, 0x04);
    EXPECT_EQ(pDisplayKX410(4, "text"), 0);
    EXPECT_THAT(takeCommands(), ElementsAre(status, line({0x0B, '0'}, ""), EscRequest{117}));

    connectDisplay(5, 0);
    EXPECT_EQ(pDisplayKX410(4, "text"), 0);
    EXPECT_EQ(pDisplayKX410(1, "text"), 0);
    EXPECT_THAT(takeCodes(), ElementsAre(86, 117, 86));
}

TEST_F(DisplayText, TextCannotEndTheCommandEarly) {
    connectDisplay(2, 0x04);
    EXPECT_EQ(pDisplayKX410(1, "a\x1BS\x1B%"), 244);
    EXPECT_EQ(pDisplayKX410(0x1B - '0', "S"), 244);
    EXPECT_THAT(takeCodes(), ElementsAre(86, 86));

    connectDisplay(2, 0, 0x02);
    EXPECT_EQ(pDisplayKX410(1, (std::string(25, 'a') + "\x1BS").c_str()), 244);
    EXPECT_THAT(takeCodes(), ElementsAre(86));
}

TEST_F(DisplayText, RefusalsComeBeforeTheDeviceIsAsked) {
    connectDisplay(4, 0x04);
    EXPECT_EQ(pDisplayKX410(1, "a"), 213);
    EXPECT_EQ(LastError(), 0);
    EXPECT_EQ(sDisplayKX410(1, std::string(9000, 'a').c_str()), 213);
    EXPECT_EQ(LastError(), 213);
    EXPECT_EQ(sDisplayKX410(1, nullptr), 225);

    morw::api::document.receiptOpen = true;
    EXPECT_EQ(pDisplayKX410(1, "a"), 200);
    EXPECT_EQ(LastError(), 200);
    EXPECT_THAT(takeCodes(), IsEmpty());
}

}  // namespace
