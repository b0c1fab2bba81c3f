#include "legacy/engine/frame.hpp"

#include "legacy/engine/engine_fixture.hpp"

namespace morw::legacy {
namespace {

using FrameTest = EngineTest;

constexpr uint32_t earlierValue = 77;

TFraMeString field(std::string_view readableText, char tag = noTag) {
    return {.id = tag, .text = sim::section(readableText), .value = earlierValue, .valid = true};
}

TEST_F(FrameTest, JoinKeepsValidEmptyPositionsAndSkipsUnsetFields) {
    const auto joined = [](const auto&... fields) {
        TFraMeString dest = field("earlier");
        JoinFrameFields(dest, 'T', GS, fields...);
        EXPECT_EQ(dest.id, 'T');
        EXPECT_EQ(dest.value, earlierValue);
        return sim::readable(dest.text);
    };
    const TFraMeString unset;
    EXPECT_EQ(joined(field("XTR")), "XTR");
    EXPECT_EQ(joined(field("XCW"), field("2301", 'A')), "XCW|A2301");
    EXPECT_EQ(joined(field(""), field("a"), field(""), unset, field("", 'B'), field("c")), "|a||B|c");
    EXPECT_EQ(joined(field("a;|"), field(""), field("")), "a;");
    EXPECT_EQ(joined(std::vector{field("1", 'A'), unset, field("2", 'B')}), "A1|B2");
}

TEST_F(FrameTest, ATaggedPartMustOccurAsOftenAsExpected) {
    const struct {
        const char* text;
        uint32_t occurrence, count;
        bool found;
        const char* part;
    } cases[] = {
        {"0|C12;34|D5", 1, 1, true, "12;34"}, {"C|xC", 1, 1, true, ""},  {"C1||C2", 2, 2, true, "2"},
        {"C1|C2", 1, 1, false, "1"},          {"0|D5", 1, 1, false, ""}, {"C1", 2, 1, false, ""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.text);
        LegacyErrorByte = 21;
        const std::string section = sim::section(test.text);
        const std::optional<std::string_view> part = findTaggedPart(section, GS, 'C', test.occurrence, test.count);
        EXPECT_EQ(part.has_value(), test.found);
        EXPECT_EQ(sim::readable(std::string(part.value_or(""))), test.found ? test.part : "");
        EXPECT_EQ(LegacyErrorByte, 21) << "the lookup alone stores nothing";

        LegacyErrorByte = 0;
        TFraMeString out = field("earlier", 'X');
        EXPECT_EQ(field(test.text).GetTaggedPartGS('C', test.occurrence, test.count, out), test.found);
        EXPECT_EQ(sim::readable(out.text), test.part);
        EXPECT_EQ(std::tuple(out.id, out.value, out.valid), std::tuple(noTag, 0u, true));
        EXPECT_EQ(LegacyErrorByte, test.found ? 0 : 23);
    }
}

TEST_F(FrameTest, AFieldCanReceiveItsOwnPart) {
    TFraMeString nested = field("0|SA4;Bx~Cinner|T");
    EXPECT_TRUE(nested.GetTaggedPartGS('S', 1, 1, nested) && nested.GetTaggedPartRS('B', 1, 1, nested) &&
                nested.GetTaggedPartUS('C', 1, 1, nested));
    EXPECT_EQ(nested.text, "inner");
}

TEST_F(FrameTest, FieldsAreCountedFromOne) {
    for (uint32_t n = 0; const char* expected : {"", "a", "", "c", ""}) {
        TFraMeString out = field("earlier");
        field("a||c").GetField(n++, out);
        EXPECT_EQ(out.text, expected);
    }
}

TEST_F(FrameTest, ParsesExactlyOneNumberOf32Bits) {
    const std::pair<const char*, std::optional<uint32_t>> cases[] = {
        {"", 1},
        {" 42 ", 42},
        {"+007", 7},
        {"-1", 4294967295},
        {"4294967295", 4294967295},
        {"4294967296", {}},
        {"-4294967296", {}},
        {"42x", {}},
        {"4 2", {}},
        {" ", {}},
        {"-", {}},
        {"--1", {}},
        {"0x10", {}},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(readUnsignedText(text), *text == '\0' ? std::nullopt : value) << text;
        TFraMeString number = field(text);
        EXPECT_EQ(number.ParseUnsigned(1, true), value.has_value()) << text;
        EXPECT_EQ(number.value, value.value_or(earlierValue)) << text;
        EXPECT_EQ(number.text, text);
    }
    EXPECT_FALSE(field("").ParseUnsigned(1, false));

    TFraMeString outside = field("256");
    EXPECT_FALSE(outside.ParseUnsignedInRange(0, 255, 0, false));
    EXPECT_EQ(outside.value, 256u);
}

TEST_F(FrameTest, ParsesAmountsOrChangesNothing) {
    using enum AmountForm;
    const struct {
        const char* text;
        AmountForm in, out;
        const char* result;
        uint32_t value;
    } cases[] = {
        {" 012,50 ", WithSeparator, Hundredths, "1250", 1250},
        {"0.05", WithSeparator, Hundredths, "5", 5},
        {"0,00", WithSeparator, Hundredths, "0", 0},
        {"-1,50", WithSeparator, Hundredths, "-150", static_cast<uint32_t>(-150)},
        {"5", Hundredths, WithSeparator, "0.05", 5},
        {"12345", Hundredths, WithSeparator, "123.45", 12345},
        {"12.5", WithSeparator, Hundredths},
        {"1.234", WithSeparator, Hundredths},
        {",50", WithSeparator, Hundredths},
        {"42949672,96", WithSeparator, Hundredths},
        {"1,00", AmountForm{2}, Hundredths},
        {"1,00", WithSeparator, AmountForm{2}},
    };
    for (const auto& test : cases) {
        if (test.in == WithSeparator && test.out == Hundredths) {
            EXPECT_EQ(readAmountText(test.text), test.result ? std::optional(test.value) : std::nullopt) << test.text;
        }
        TFraMeString amount = field(test.text);
        EXPECT_EQ(amount.ParseAmount(test.in, test.out), test.result != nullptr) << test.text;
        EXPECT_EQ(amount.text, test.result ? test.result : test.text);
        EXPECT_EQ(amount.value, test.result ? test.value : earlierValue) << test.text;
    }
}

TEST_F(FrameTest, StrippingZerosKeepsTheOneBeforeTheDecimals) {
    const std::tuple<const char*, char, const char*> cases[] = {
        {"00120", '0', "12"}, {"00,50", '0', "0.5"}, {"000", '0', ""}, {"**a*b**", '*', "a*b"}, {"  ", ' ', ""}};
    for (const auto& [text, character, expected] : cases) {
        TFraMeString stripped = field(text);
        stripped.StripChar(character);
        EXPECT_EQ(stripped.text, expected);
    }
}

TEST_F(FrameTest, SettingAFieldTakesItsValueOnlyFromANumber) {
    TFraMeString set;
    EXPECT_TRUE(SetFrameField("12", 'A', set));
    EXPECT_FALSE(SetFrameField("YSR", noTag, set));
    EXPECT_EQ(std::tuple(set.id, set.text, set.value, set.valid), std::tuple(noTag, "YSR", 12u, true));
}

TEST_F(FrameTest, ANewRequestGetsTheNextIdAndKeepsItsData) {
    TFraMe frame;
    frame.header.sender.text = frame.data.text = "earlier";
    FrameSequence = 4294967294;
    InitFrame(frame);
    EXPECT_EQ(frame.header.command_id.value, 4294967295u);
    InitFrame(frame);
    EXPECT_EQ(frame.header.command_id.value, 0u);
    EXPECT_EQ(frame.header.sender.text, "");
    EXPECT_EQ(frame.data.text, "earlier");
}

}  // namespace
}  // namespace morw::legacy
