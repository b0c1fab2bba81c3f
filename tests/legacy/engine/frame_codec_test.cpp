#include "legacy/engine/frame_codec.hpp"

#include <algorithm>

#include <gtest/gtest.h>

#include "devices/stx_device.hpp"

namespace morw::legacy {
namespace {

using sim::frame;

TEST(FrameCodec, LeavesOutWhatTheHeaderHasByDefault) {
    TFraMe request;
    TFraMe::Header& header = request.header;
    header.command_id.value = header.frame_no.value = header.max_frame_no.value = 1;
    header.command_id.text = "stale";
    header.receiver_status.text = "ALL";
    header.data_transformation.text = "NDT";
    request.data = {.id = 'X', .text = "XTR"};
    EXPECT_EQ(encodeFrame(request), frame("", "XTR"));

    header.max_frame_no.value = 3;
    header.direction = {.id = 'X', .text = "P"};
    EXPECT_EQ(encodeFrame(request), frame("|||3||P", "XTR"));
}

TEST(FrameCodec, CrcHasFourUpperCaseDigitsAndIsReadInEitherCase) {
    // Among so many, some have leading zeros.
    for (uint32_t id = 2; id < 200; ++id) {
        TFraMe request;
        request.header.command_id.value = id;
        request.header.frame_no.value = request.header.max_frame_no.value = 1;
        std::string bytes = encodeFrame(request);
        ASSERT_EQ(bytes, frame(std::to_string(id), ""));

        std::ranges::transform(bytes, bytes.begin(), [](char c) { return static_cast<char>(std::tolower(c)); });
        ASSERT_EQ(decodeFrame(bytes, request).code, 0);
    }
}

TEST(FrameCodec, SplitsAnAnswerAndDropsWhatHasNoField) {
    TFraMe answer;
    ASSERT_EQ(decodeFrame(frame("12|SA|2|0|NDT|p|123456789|eighth", "0|Aa;b~c\x1Cmore"), answer).code, 0);
    const TFraMe::Header& header = answer.header;
    EXPECT_EQ(std::tuple(header.command_id.value, header.frame_no.value, header.max_frame_no.value),
              std::tuple(12u, 2u, 0u));
    EXPECT_EQ(header.sender.text, "123456789");
    EXPECT_EQ(sim::readable(answer.data.text), "0|Aa;b~c");

    ASSERT_EQ(decodeFrame(frame("", ""), answer).code, 0);
    EXPECT_EQ(std::tuple(header.command_id.value, header.frame_no.value, header.max_frame_no.value),
              std::tuple(1u, 1u, 1u));
    EXPECT_EQ(header.sender.text + answer.data.text, "");
}

TEST(FrameCodec, RejectsDamagedFramesWithoutADiagnostic) {
    for (const std::string& bytes : {std::string("\x02"
                                                 "000\x03"),
                                     std::string("\x02\x1C"
                                                 "00G0\x03"),
                                     std::string("\x02\x1C"
                                                 "0000\x03"),
                                     sim::frameAround("1"), sim::frameAround("")}) {
        TFraMe answer;
        const FrameVerdict verdict = decodeFrame(bytes, answer);
        EXPECT_EQ(verdict.code, 23) << bytes;
        EXPECT_EQ(verdict.diagnostic, "");
    }
}

TEST(FrameCodec, NamesTheFirstHeaderFieldThatIsWrong) {
    const std::pair<const char*, std::string> cases[] = {
        {"x|SB", R"(command_id->"x")"},
        {"1000000000", R"(command_id->"1000000000")"},
        {"|SASASASASA", R"(receiver_status->"SASASASASA")"},
        {"||0", R"(frame_no->"0")"},
        {"|||1000000000", R"(max_frame_no->"1000000000")"},
        {"||2", R"(frame_no->"2" > TavexSTX:frame_from_dev->header->max_frame_no->"")"},
        {"||||ZIP", R"(data_transformation->"ZIP")"},
        {"|||||pp", R"(direction->"pp")"},
        {"|||||1", R"(direction->"1")"},
        {"||||||0123456789", R"(sender->"0123456789")"},
    };
    for (const auto& [header, diagnostic] : cases) {
        TFraMe answer;
        const FrameVerdict verdict = decodeFrame(frame(header, "0"), answer);
        EXPECT_EQ(verdict.code, 23) << header;
        EXPECT_EQ(verdict.diagnostic, "TavexSTX:frame_from_dev->header->" + diagnostic);
    }
    // The highest command number and a status of nine characters are not refused as too long.
    TFraMe answer;
    EXPECT_EQ(decodeFrame(frame("999999999", "0"), answer).code, 0);
    EXPECT_EQ(decodeFrame(frame("|SASASASAS", "0"), answer).code, 235);
}

TEST(FrameCodec, GathersAtMost1024Bytes) {
    // The second frame is whole again.
    FrameAssembler assembler;
    for (const size_t length : {1025, 1024}) {
        const std::string bytes = frame("", std::string(length - 7, '0'));
        EXPECT_EQ(std::ranges::count_if(bytes, [&](char byte) { return assembler.add(byte); }), 1);
        EXPECT_EQ(assembler.bytes(), bytes.substr(0, 1024));
        EXPECT_EQ(assembler.cut(), length > 1024);
        TFraMe answer;
        EXPECT_EQ(decodeFrame(assembler.bytes(), answer).code, length == 1024 ? 0 : 23);
    }
}

}  // namespace
}  // namespace morw::legacy
