#include "api/api_fixture.hpp"
#include "api/facade/document_state.hpp"

namespace {

using sim::bytes;
using sim::EscRequest;
using testing::ElementsAre;
using testing::IsEmpty;

using DeviceSettings = test::ApiTest;

TEST_F(DeviceSettings, EachDrawerHasItsByteCommand) {
    connectEsc(4);
    esc.answer(87);
    esc.answer(88);
    EXPECT_EQ(OpenDrawer(1), 0);
    EXPECT_EQ(OpenDrawer(2), 0);
    EXPECT_EQ(OpenDrawer(3), 24);
    EXPECT_EQ(OpenDrawer(0), 212);
    EXPECT_EQ(OpenDrawer(4), 212);
    EXPECT_THAT(takeCodes(), ElementsAre(87, 88, 89));
    EXPECT_EQ(LastError(), 0);
}

TEST_F(DeviceSettings, StxDrawerIgnoresItsNumber) {
    connectStx(30);
    device.next("LDO", sim::refuse(37));
    EXPECT_EQ(OpenDrawer(1), 254);
    EXPECT_EQ(LastError(), 254);
    EXPECT_EQ(OpenDrawer(9), 0);
    EXPECT_THAT(takeFrames(), ElementsAre("LDO", "LDO"));
}

TEST_F(DeviceSettings, FeedAndConfigurationAreByteCommandsOnStxDevicesToo) {
    connectStx(17);
    esc.accept(70, 1);
    esc.exchange(223, 1, bytes({0, 0x80, 0xFF}));
    esc.exchange(222, 4);
    int32_t first = -1, second = -1, third = -1;
    EXPECT_EQ(WriteLineFeed(300), 0);
    EXPECT_EQ(ReadConfigBytes(0x102, &first, &second, &third), 0);
    EXPECT_EQ(WriteConfigBytes(1, 0x1B, -1, 0x104), 0);
    EXPECT_THAT((std::array{first, second, third}), ElementsAre(0, 128, 255));
    EXPECT_THAT(takeCommands(), ElementsAre(EscRequest{70, bytes({0x2C})}, EscRequest{223, bytes({2})},
                                            EscRequest{222, bytes({1, 0x1B, 255, 4})}));

    esc.next(70, sim::nak());
    EXPECT_EQ(WriteLineFeed(1), 24);
    EXPECT_EQ(LastError(), 0);
    esc.next(222, sim::nak());
    EXPECT_EQ(WriteConfigBytes(1, 2, 3, 4), 24);
    EXPECT_EQ(LastError(), 24);
    EXPECT_EQ(ReadConfigBytes(1, &first, &second, nullptr), 225);
}

TEST_F(DeviceSettings, OpenReceiptRefusesFeedAndCashierButNotTheDrawer) {
    connectStx(30);
    morw::api::document.receiptOpen = true;
    EXPECT_EQ(WriteLineFeed(1), 200);
    EXPECT_EQ(LastError(), 200);
    EXPECT_EQ(pWriteECRCashierCode(1, nullptr), 225);
    EXPECT_EQ(pWriteECRCashierCode(1, "A"), 200);
    EXPECT_EQ(OpenDrawer(1), 0);
    EXPECT_THAT(takeFrames(), ElementsAre("LDO"));
}

TEST_F(DeviceSettings, StxCashierCodeTakesTwoFrames) {
    device.codePage = "CP852";
    connectStx(30);
    EXPECT_EQ(pWriteECRCashierCode(3, "Łucja"_cp1250.data()), 0);
    EXPECT_EQ(pWriteECRCashierCode(0, "A"), 0);
    EXPECT_THAT(takeFrames(), ElementsAre("YNW|F03", "YOW|K\x9Ducja", "YNW|F00", "YOW|KA"));

    EXPECT_EQ(pWriteECRCashierCode(-1, "A"), 239);
    EXPECT_EQ(pWriteECRCashierCode(1, "A\x1DK"), 244);
    EXPECT_EQ(pWriteECRCashierCode(1, "A\x03"), 244);
    device.next("YNW", sim::refuse(37));
    EXPECT_EQ(pWriteECRCashierCode(1234, "A"), 254);
    EXPECT_THAT(takeFrames(), ElementsAre("YNW|F1234"));
    EXPECT_EQ(LastError(), 0);
}

TEST_F(DeviceSettings, LongCashierCodeIsASequence) {
    device.codePage = "CP852";
    connectEsc(10);
    const std::string end = "\x1B\xB3";
    esc.teach(0xB0, {.first = "", .request = sim::RequestLength::until(end), .second = sim::ack});
    EXPECT_EQ(pWriteECRCashierCode(7, "AB"), 0);
    EXPECT_EQ(pWriteECRCashierCode(999,
                                   "\x1B\xA3"
                                   "34567890123456789012"),
              0);
    EXPECT_THAT(takeCommands(),
                ElementsAre(EscRequest{0xB0, "J7  AB" + std::string(19, ' ') + end}, EscRequest{0xB0,
                                                                                                "J999 \x9D"
                                                                                                "3456789012345678901" +
                                                                                                    end}));

    for (const auto& [answer, code] : {std::pair{"\x15", 24}, {"\x01", 23}, {"", 64}}) {
        esc.next(0xB0, answer);
        EXPECT_EQ(pWriteECRCashierCode(7, "AB"), code);
        EXPECT_EQ(LastError(), code);
    }
    EXPECT_EQ(pWriteECRCashierCode(1000, "AB"), 239);
    EXPECT_EQ(LastError(), 239);
}

TEST_F(DeviceSettings, EachByteModelGetsItsFormOfTheCashierCode) {
    const std::string sequence = "J7  AB" + std::string(19, ' ') + "\x1B\xB3";
    const std::pair<int, bool> models[] = {{9, false}, {10, true}, {14, true}, {15, false}, {46, false}};
    for (const auto& [model, isLong] : models) {
        SCOPED_TRACE(model);
        connectEsc(model);
        esc.teach(0xB0, {.first = "", .request = sim::RequestLength::until("\x1B\xB3"), .second = sim::ack});
        esc.accept(67, 4);
        EXPECT_EQ(pWriteECRCashierCode(7, "AB"), 0);
        EXPECT_THAT(takeCommands(), ElementsAre(isLong ? EscRequest{0xB0, sequence} : EscRequest{67, "07AB"}));
    }
}

TEST_F(DeviceSettings, ShortCashierCodeHasTwoAndTwoCharacters) {
    connectEsc(4);
    esc.accept(67, 4);
    EXPECT_EQ(pWriteECRCashierCode(5, "Łucja"_cp1250.data()), 0);
    EXPECT_EQ(pWriteECRCashierCode(99, "A"), 0);
    EXPECT_EQ(pWriteECRCashierCode(0, "A"), 0);
    EXPECT_THAT(takeCommands(), ElementsAre(EscRequest{67, "05\x9Du"}, EscRequest{67, "99A "}, EscRequest{67, "00A "}));
    EXPECT_EQ(pWriteECRCashierCode(100, "A"), 239);
    EXPECT_EQ(pWriteECRCashierCode(-1, "A"), 239);
    EXPECT_THAT(takeCommands(), IsEmpty());
}

}  // namespace
