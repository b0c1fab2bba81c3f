#include "api/commands/text_command.hpp"

#include "api/api_fixture.hpp"
#include "api/commands/device_status.hpp"
#include "api/commands/line_widths.hpp"
#include "api/facade/load.hpp"

namespace morw::api {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class TextCommands : public test::ApiTest {
protected:
    /// The result of a step that runs as a body, and what it leaves for `LastError`.
    std::pair<int32_t, int32_t> outcome(const std::function<void()>& step) {
        const int32_t code = runGuarded(theMorwick(), Gate::Clear, Ladder::Standard, step);
        return {code, ::LastError()};
    }
};

TEST_F(TextCommands, JoinsThreeLevelsAndLeavesOutWhatIsNotSet) {
    connectStx(30);
    TextCommand("ABC", {field('A'), onlyIf(false, field('B', 1)),
                        group('G', {subGroup('H', {field('A', -7), amountField('B', 5)}), Field{}, field('C', "x y")})})
        .exchange(theMorwick(), OnFailure::Record);
    EXPECT_THAT(takeFrames(), ElementsAre("ABC|A|GHA-7~B0,05;Cx y"));

    for (const char control : {'\x02', '\x03', '\x1C', '\x1D', '\x1E', '\x1F'}) {
        EXPECT_EQ(outcome([&] { field('A', std::string("x") + control); }), std::pair(244, 0));
    }
}

TEST_F(TextCommands, ACommandIsBuiltApartFromTheEnginesFrames) {
    connectStx(30);
    legacy::LegacyCommandField.text = "earlier";
    legacy::LegacyRequestFrame.data.text = "earlier";
    const TextCommand first("XYZ", {field('A', 1)});
    const TextCommand second("ABC");
    EXPECT_EQ(std::pair(legacy::LegacyCommandField.text, legacy::LegacyRequestFrame.data.text),
              std::pair("earlier"s, "earlier"s));
    second.exchange(theMorwick(), OnFailure::Record);
    first.exchange(theMorwick(), OnFailure::Record);
    EXPECT_THAT(takeFrames(), ElementsAre("ABC", "XYZ|A1"));
}

TEST_F(TextCommands, EachRuleReportsAFailedExchangeInItsOwnWay) {
    connectStx(30);
    const struct {
        OnFailure rule;
        sim::Reply reply;
        std::pair<int32_t, int32_t> expected;
    } cases[] = {
        {OnFailure::Record, sim::refuse(300), {254, 254}},
        {OnFailure::Store, sim::refuse(300), {254, 0}},
        {OnFailure::DeviceError, sim::refuse(300), {44, 0}},
        {OnFailure::DeviceError, sim::refuse(512), {254, 0}},
        {OnFailure::DeviceError, sim::refuse(7, ""), {254, 0}},
        {OnFailure::DeviceError, sim::corrupt(), {23, 0}},
        {OnFailure::DeviceError, sim::silence(), {64, 0}},
        {OnFailure::DeviceError, "B1", {23, 23}},
        {OnFailure::NeverRecord, "Ax", {23, 0}},
    };
    for (const auto& [rule, reply, expected] : cases) {
        device.next(reply);
        EXPECT_EQ(outcome([rule = rule] { TextCommand("ABC").exchange(theMorwick(), rule)['A'].number(); }), expected);
    }

    ::ClosePort();
    EXPECT_EQ(outcome([] { TextCommand("ABC").exchange(theMorwick(), OnFailure::Store); }), std::pair(63, 63));
    EXPECT_EQ(outcome([] { TextCommand("ABC").exchange(theMorwick(), OnFailure::NeverRecord); }), std::pair(63, 0));
}

TEST_F(TextCommands, AnswerIsReadByTagsAndAMissingOptionalPartIsNoError) {
    const Answer answer(sim::section("0|DAA1,50~B012.00;E 42 |X1|X2"), true);
    EXPECT_EQ(answer['D']['A']['B'].amount(), 1200);
    EXPECT_EQ(answer['D']['E'].number(), 42u);
    EXPECT_FALSE(answer.find('G'));
    EXPECT_EQ(theMorwick().environment()->errorByte(), 0);
    EXPECT_EQ(outcome([&] { answer['X']; }), std::pair(23, 23));
    EXPECT_EQ(outcome([&] { answer.unrecorded()['D']['E'].amount(); }), std::pair(23, 0));
}

TEST_F(TextCommands, StatusGroupsAreOneToSixAndALongReadLastsUntilItIsAnswered) {
    connectStx(30, sim::Link::Serial);
    EXPECT_EQ(outcome([] { readStatusGroupSTX(theMorwick(), 0); }), std::pair(214, 0));
    EXPECT_EQ(outcome([] { readStatusGroupSTX(theMorwick(), 7); }), std::pair(214, 0));

    const auto secondsWaitedInSilence = [&] {
        const auto before = clock.skipped();
        device.next(sim::silence());
        EXPECT_EQ(::PrintControl(1), 21);
        return std::chrono::round<std::chrono::seconds>(clock.skipped() - before);
    };
    document.longStatusReadPending = true;
    EXPECT_EQ(secondsWaitedInSilence(), 4 * 30s);
    EXPECT_TRUE(document.longStatusReadPending);
    EXPECT_EQ(::PrintControl(1), 0);
    EXPECT_EQ(secondsWaitedInSilence(), 4 * 10s);
}

TEST_F(TextCommands, AStatusWordIsEightHexadecimalDigits) {
    const struct {
        const char* text;
        int32_t code;
        uint32_t value;
    } cases[] = {
        {"aBcD1234", 0, 0xABCD1234},
        {"0000000F9", 0, 0xF},
        {"1234G678", 214, 0x1234},
        {"1234567", 214, 0x1234567},
    };
    for (const auto& [text, code, value] : cases) {
        uint32_t word = 99;
        EXPECT_EQ(parseHexStatusValue(theMorwick(), text, &word), code) << text;
        EXPECT_EQ(theMorwick().environment()->errorByte(), code) << text;
        EXPECT_EQ(word, value) << text;
    }
    EXPECT_EQ(parseHexStatusValue(theMorwick(), "00000000", nullptr), 225);
}

TEST_F(TextCommands, WidthsAreKnownByModelOrAskedOfTheDevice) {
    const struct {
        int model;
        size_t line, name;
        int32_t old;
    } cases[] = {
        {15, 42, 35, 42}, {17, 42, 36, 42}, {21, 48, 42, 48}, {25, 64, 54, 64}, {29, 56, 36, 64}, {30, 42, 36, 64},
        {32, 56, 46, 56}, {33, 56, 36, 56}, {35, 42, 35, 42}, {37, 56, 46, 56}, {38, 56, 46, 64},
    };
    for (const auto& [model, line, name, old] : cases) {
        connectStx(model);
        EXPECT_EQ(std::tuple(printoutLineWidth(theMorwick()), itemNameWidth(theMorwick()),
                             printoutLineWidthOld(theMorwick())),
                  std::tuple(line, name, old))
            << model;
    }

    device.lineWidth = 10;
    EXPECT_EQ(outcome([] { itemNameWidth(theMorwick()); }), std::pair(23, 0));
    device.next(sim::silence());
    EXPECT_EQ(outcome([] { printoutLineWidth(theMorwick()); }), std::pair(64, 64));

    connectEsc(5);
    EXPECT_EQ(itemNameWidth(theMorwick()), 32u);
    EXPECT_THAT(takeFrames(), IsEmpty());
}

}  // namespace
}  // namespace morw::api
