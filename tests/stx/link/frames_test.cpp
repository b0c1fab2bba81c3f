#include <algorithm>
#include <random>

#include "stx/link/exceptions.hpp"
#include "stx/link/input_frame.hpp"
#include "stx/link/output_frame.hpp"
#include "stx/stx_test_support.hpp"

namespace morw::stx::frame {
namespace {

/// A frame with a sound CRC around `body`, which is written as for `section`, with `#` for FS.
Buffer framed(std::string body, Byte first = STX, Byte last = ETX) {
    std::ranges::replace(body, '#', FS);
    const std::string frame = sim::frameAround(sim::section(body));
    Buffer bytes(frame.begin(), frame.end());
    bytes.front() = first;
    bytes.back() = last;
    return bytes;
}

InputFrame parsed(const Buffer& bytes) {
    InputFrame frame(bytes);
    frame.parse();
    return frame;
}

std::string textOf(Range range) {
    return readable(Buffer(range.begin(), range.end()));
}

TEST(OutputFrameTest, CarriesOnlyACommandIdAboveOneInItsHeader) {
    const struct {
        int32_t commandId;
        std::string data;
        std::string body;
    } cases[] = {
        {0, "", "#XTR"}, {1, "", "#XTR"}, {2, "", "2#XTR"}, {120, "A1;B", "120#XTR|A1;B"}, {-1, "", "4294967295#XTR"},
    };
    for (const auto& [commandId, data, body] : cases) {
        OutputFrame frame(section(data), "XTR", commandId);
        frame.build();
        frame.build();
        EXPECT_EQ(frame.bytes(), framed(body)) << body;
    }
}

TEST(OutputFrameTest, WritesItsCrcAsFourUpperCaseDigits) {
    // CRC-16/ARC of 1C 58 54 52 is 7E39, that of "40" 1C 58 54 52 is 0E7D.
    const std::pair<int32_t, std::string> cases[] = {
        {1, "\x02\x1cXTR7E39\x03"},
        {40,
         "\x02"
         "40\x1cXTR0E7D\x03"},
    };
    for (const auto& [commandId, bytes] : cases) {
        OutputFrame frame({}, "XTR", commandId);
        frame.build();
        EXPECT_EQ(Buffer(bytes.begin(), bytes.end()), frame.bytes()) << commandId;
    }
}

TEST(InputFrameTest, ReadsSevenHeaderFieldsAndPassesOverFurtherOnes) {
    const std::string header = "123456789|SA|2|3|zip|D|till|an eighth field";
    auto original = std::make_unique<InputFrame>(parsed(framed(header + "#|#A1|B2|")));
    const InputFrame frame = *original;
    original.reset();

    EXPECT_EQ(frame.commandId(), 123456789);
    EXPECT_EQ(frame.receiverStatus(), "SA");
    EXPECT_EQ(frame.frameNo(), 2);
    EXPECT_EQ(frame.maxFrameNo(), 3);
    EXPECT_EQ(frame.dataTransformation(), "zip");
    EXPECT_EQ(frame.direction(), 'D');
    EXPECT_EQ(frame.sender(), "till");
    EXPECT_EQ(textOf(frame.headerRange()), header);
    EXPECT_EQ(textOf(frame.dataRange()), "A1|B2|");
    EXPECT_EQ(frame.crcRange().begin(), frame.end() - 5);
    EXPECT_EQ(frame.crcRange().size(), 4U);
}

TEST(InputFrameTest, MissingFieldsTakeTheirDefaults) {
    for (const char* body : {"#", "|#||", "|SD||1#", "||1|1|||#"}) {
        const InputFrame frame = parsed(framed(body, STX, 'x'));
        EXPECT_EQ((std::array{frame.commandId(), frame.frameNo(), frame.maxFrameNo()}), (std::array{1, 1, 1})) << body;
        EXPECT_EQ(frame.direction(), 0);
        EXPECT_EQ(frame.senderRange().begin(), frame.end());
        EXPECT_EQ(frame.dataLength(), 0U);
    }
}

TEST(InputFrameTest, TheCrcIsCheckedFirst) {
    Buffer damaged = framed("#A1", 'x');
    damaged[2] = 'B';
    for (const Buffer& bytes : {damaged, Buffer{}, Buffer{STX, '0', '0', '0', '0'}}) {
        const auto failure = thrownBy<morw::ex::Generic>([&] { parsed(bytes); });
        EXPECT_EQ(failure.code(), 23);
        EXPECT_EQ(failure.message(), "Incorrect CRC16");
    }
}

TEST(InputFrameTest, FaultsOfTheHeaderAreNamed) {
    const struct {
        Buffer bytes;
        std::string text;
        std::string detail = {};
    } cases[] = {
        {framed("#", 'x'), "No STX mark.", "buffer.begin() != STX"},
        {framed("1|SA"), "Header error. No FS mark.", "Before : while (*bufferIT != FS && bufferIT != _buffer.end())"},
        {framed("1", STX, GS), "Header error.", "After: while (*bufferIT != FS && bufferIT != _buffer.end())"},
        {framed("1234567890#"), "Header error. Field command_id is too long. Length = 10",
         "command_id.length > MAX_COMMAND_ID_LENGTH"},
        {framed("x||||0123456789a#"), "Header error. Field data_transformation is too long. Length = 11",
         "data_transformation.length > MAX_DATA_TRANSFORMATION_LENGTH"},
        {framed("|||||DD#"), "Header error. Field direction is too long. Length = 2",
         "direction.length > MAX_DIRECTION_LENGTH"},
        {framed("1x|SB#"), "Header error, command_id is not valid number: 1x."},
        {framed("|SB|x#"), "Niepoprawna długość ramki."},
        {framed("|SN#"), "Niepoprawny format pola <sender>."},
        {framed("||x#"), "Header error, frame_no is not valid number: x."},
        {framed("||2#"), "Header error, max_frame_no not set."},
        {framed("||2|y#"), "Header error, max_frame_no is not valid number: y."},
        {framed("||3|2#"), "Header error, frame_no is bigger than frame_no."},
        {framed("|||0#"), "Header error, frame_no is bigger than frame_no."},
    };
    for (const auto& fault : cases) {
        const auto failure = thrownBy<ex::StxFrameStructure>([&] { parsed(fault.bytes); });
        EXPECT_EQ(failure.code(), 254);
        EXPECT_EQ(failure.whatText(), fault.text);
        EXPECT_EQ(failure.message(), fault.detail);
    }
}

TEST(InputFrameTest, AHeaderThatEndsInTheTrailerLeavesNoData) {
    EXPECT_EQ(parsed(framed("||||||", STX, FS)).dataLength(), 0U);
}

TEST(InputFrameTest, AnyBodyIsReadOrRefused) {
    const std::string alphabet("|||##12-SA\0\x03", 12);
    std::minstd_rand random;
    int accepted = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string body(random() % 12, ' ');
        std::ranges::generate(body, [&] { return alphabet[random() % alphabet.size()]; });
        try {
            const InputFrame frame = parsed(framed(body, STX, static_cast<Byte>(FS + random() % 3)));
            ASSERT_LE(frame.dataLength(), body.size());
            ++accepted;
        } catch (const ex::StxFrameStructure&) {
            continue;
        }
    }
    EXPECT_GT(accepted, 0);
}

}  // namespace
}  // namespace morw::stx::frame
