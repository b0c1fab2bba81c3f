#include "api/commands/esc_exchange.hpp"

#include <algorithm>
#include <stdexcept>

#include "api/api_fixture.hpp"
#include "api/facade/connection_state.hpp"
#include "api/facade/failure.hpp"
#include "legacy/engine/error_cells.hpp"
#include "legacy/engine/esc_buffers.hpp"

namespace morw::api {
namespace {

using namespace std::string_literals;
using sim::bytes;

using ByteCommands = test::ApiTest;

TEST_F(ByteCommands, RequestWritesNumbersAndTextsInTheDevicesCodePage) {
    connection.deviceCodePage = legacy::codePage::cp852;
    const std::string_view text = "Łąka"_cp1250;
    EXPECT_EQ(EscRequest().u8(300).u16(0x10203).i32(-2).u16HighFirst(2300).written(),
              bytes({44, 3, 2, 0xFE, 0xFF, 0xFF, 0xFF, 0x08, 0xFC}));
    EXPECT_EQ(EscRequest().padded(text, 2).padded(text, 5, '\0').line("").line(text).bytes(text, 5).written(),
              "\x9D\xA5\x9D\xA5ka\0\n\x9D\xA5ka\n\xA3\xB9ka "s);

    std::string converted(text);
    size_t position = 1020;
    appendTextAndByteToEscBuffer(converted, &position, ';');
    EXPECT_EQ(std::pair(converted, position), std::pair("\x9D\xA5ka"s, size_t{1025}));
    EXPECT_EQ(resultOf([&] { appendInvoiceStringToEscBuffer("", &position, ';'); }), 247);

    EXPECT_FALSE(isTextLengthOutOfRange("abc", 3, 3));
    EXPECT_TRUE(isTextLengthOutOfRange("abc", 4, 9) && isTextLengthOutOfRange("abc", 0, 2));
}

TEST_F(ByteCommands, RequestsAndAnswersKeepTheirOwnBytesAcrossOtherCommands) {
    connectEsc(1);
    esc.exchange(90, 3, "AB");
    esc.exchange(91, 1, "C");
    const EscCommand takesThree{90, 1, 3};
    const EscCommand takesOne{91, 1, 2};

    const EscRequest later = EscRequest().bytes("xyz");
    const EscAnswer first = run(takesThree, EscRequest().bytes("abc"));
    const EscAnswer second = run(takesOne, EscRequest().u8(7));
    run(takesThree, later);

    EXPECT_THAT(takeCommands(), testing::ElementsAre(sim::EscRequest{90, "abc"}, sim::EscRequest{91, "\7"},
                                                     sim::EscRequest{90, "xyz"}));
    EXPECT_EQ(first.bytes(1, 2), "AB");
    EXPECT_EQ(second.u8(1), 'C');
    EXPECT_THROW(second.u8(3), std::out_of_range);
}

TEST_F(ByteCommands, OldestFormsCloseWithAnEndCodeAndKeepTheLastAnswerByte) {
    connectEsc(1);
    const struct {
        void (*send)(uint8_t, uint8_t, uint8_t);
        uint8_t endCode;
        std::string consent, answer;
        int code, lastByte;
        std::string request;
    } cases[] = {
        {sendEscCommandFramed, 0x95, "", "a", 0, 'a', "xy\x1B\x95"},
        {sendEscCommandFramed, 0x96, "", "ab", 0, 'b', "xy\x1B\x96"},
        {sendEscCommandFramed, 0x96, "", "a", 64, 0, "xy\x1B\x96"},
        {sendEscCommandWithHandshake, 0x96, "\x06", "ab", 0, 'b', "xy\x1B\x96"},
        {sendEscCommandWithHandshake, 0x96, "\x15", "", 24, 0x15, ""},
        {sendEscCommandWithHandshake, 0x96, "\x01", "", 107, 1, ""},
        {sendEscCommandWithHandshake, 0x96, "?", "", 23, '?', ""},
    };
    for (const auto& [send, endCode, consent, answer, code, lastByte, request] : cases) {
        esc.teach(90, {.first = consent, .request = request.size(), .second = answer});
        std::ranges::copy("xyz"s, &legacy::LegacyRequestBuffer[1]);
        send(90, 2, endCode);
        EXPECT_EQ(std::pair(int{legacy::LegacyErrorByte}, int{legacy::LegacyAnswerBuffer[1]}),
                  std::pair(code, lastByte));
        EXPECT_THAT(takeCommands(), testing::ElementsAre(sim::EscRequest{90, request}));
    }
}

}  // namespace
}  // namespace morw::api
