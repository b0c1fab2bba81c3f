#include "stx/link/data_parser.hpp"

#include <functional>

#include <gmock/gmock.h>

#include "stx/link/exceptions.hpp"
#include "stx/stx_test_support.hpp"

namespace morw::stx::frame {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;

/// The text of the item that one to three keys name, or "missing".
std::string textAt(const Buffer& data, const std::string& keys) {
    DataParser parser(data);
    try {
        return keys.size() == 1   ? parser.groupString(keys[0])
               : keys.size() == 2 ? parser.recordString(keys[0], keys[1])
                                  : parser.unitString(keys[0], keys[1], keys[2]);
    } catch (const ex::StxDataStructure&) {
        return "missing";
    }
}

void expectRefusal(const std::function<void()>& lookup, const std::string& method, const std::string& message,
                   const std::string& keys) {
    EXPECT_THAT(thrownBy<ex::StxDataStructure>(lookup).describe(),
                AllOf(HasSubstr("DataParser::" + method + "("),
                      EndsWith(")::" + message + " : Error in STX frame structure : " + keys)));
}

TEST(DataParser, FindsAKeyOnlyAtTheStartOfAnItemOfItsLevel) {
    const struct {
        std::string data, keys, text;
    } cases[] = {
        {"A12|B|ZA1;Bx", "A", "12"},
        {"A12|B|ZA1;Bx", "B", ""},
        {"A12|B|ZA1;Bx", "ZB", "x"},
        {"A12|B", "B", ""},
        {"", "A", "missing"},
        {"AB1|B2", "B", "2"},
        {"A1|A2", "A", "1"},
        {"Ax;B1", "B", "missing"},
        {"Ax~B1", "AB", "missing"},
        {"AA1|B2", "AB", "missing"},
        {"AAx1;y2", "AAy", "missing"},
        {"AAx1~y2;Bz3", "A", "Ax1~y2;Bz3"},
        {"AAx1~y2;Bz3", "AA", "x1~y2"},
        {"AAx1~y2;Bz3", "AAy", "2"},
        {"AAx~y2", "AAx", ""},
        {"AA;B", "AA", ""},
        {"AA;B;", "AB", ""},
        {"A1~;|;B2|~", "A", "1"},
        {"A1~;|;B2|~", "B", "2"},
        {"A1\x01|B2", "A", "1\x01"},
        {"A;B1", "A", ""},
        {"|A1", "A", "1"},
    };
    for (const auto& each : cases) {
        const std::string text = textAt(section(each.data), each.keys);
        EXPECT_EQ(readable({text.begin(), text.end()}), each.text) << each.keys << " in " << each.data;
    }
}

TEST(DataParser, ReadsValuesByTypeFromDataFilledAfterItsConstruction) {
    Buffer data;
    DataParser parser(data);
    data = section("A12,50|B -3|C258|DA7;Bx257~yq|E");
    EXPECT_EQ(parser.groupInt('A'), 12);
    EXPECT_EQ(parser.groupInt('B'), -3);
    EXPECT_EQ(parser.groupInt('E'), 0);
    EXPECT_EQ(parser.groupByte('C'), 2);
    EXPECT_EQ(parser.groupFirstByte('C'), '2');
    EXPECT_EQ(parser.groupBytes('C'), section("258"));
    EXPECT_EQ(parser.recordInt('D', 'A'), 7);
    EXPECT_EQ(parser.recordDecimalByte('D', 'A'), 7);
    EXPECT_EQ(parser.recordByte('D', 'A'), '7');
    EXPECT_EQ(parser.recordBytes('D', 'B'), section("x257~yq"));
    EXPECT_EQ(parser.unitInt('D', 'B', 'x'), 257);
    EXPECT_EQ(parser.unitDecimalByte('D', 'B', 'x'), 1);
    EXPECT_EQ(parser.unitByte('D', 'B', 'y'), 'q');
    EXPECT_EQ(parser.unitBytes('D', 'B', 'y'), section("q"));
    EXPECT_THROW(parser.unitDecimalByte('D', 'B', 'y'), std::invalid_argument);
}

TEST(DataParser, NamesTheStepAndTheKeysOfARefusal) {
    const Buffer data = section("Ax|B|N2147483648|ZAu1;B");
    DataParser parser(data);
    const std::string lack = "SignalLack::THROW_TVX_EXCEPTION";
    expectRefusal([&] { parser.recordInt('C', 'A'); }, "group", lack, "C");
    expectRefusal([&] { parser.recordInt('B', 'A'); }, "record", lack, "BA");
    expectRefusal([&] { parser.recordInt('Z', 'C'); }, "record", "_signalLack == " + lack, "ZC");
    expectRefusal([&] { parser.unitInt('Z', 'B', 'u'); }, "unit", lack, "ZBu");
    expectRefusal([&] { parser.unitInt('Z', 'A', 'v'); }, "unit", "_signalLack == " + lack, "ZAv");
    expectRefusal([&] { parser.groupInt('A'); }, "groupInt", "catch (...)", "A");
    expectRefusal([&] { parser.groupByte('N'); }, "groupByte", "catch (...)", "N");
    expectRefusal([&] { parser.recordInt('Z', 'A'); }, "recordInt", "catch (...)", "ZA");

    // A presence query remembers that the item is missing, so the refusal comes from a later step.
    EXPECT_FALSE(parser.hasGroup('C'));
    expectRefusal([&] { parser.groupInt('C'); }, "returnDefaultValue", lack, "");
    EXPECT_TRUE(parser.hasGroup('B'));
    EXPECT_TRUE(parser.hasRecord('Z', 'B'));
    EXPECT_FALSE(parser.hasUnit('Q', 'A', 'u'));
}

TEST(DataParser, PoliciesCanBeTurnedAround) {
    const Buffer data = section("A1|B|ZA|A2");
    DataParser parser(data, SignalLack::RETURN_DEFAULT_VALUE, SignalEmpty::THROW_TVX_EXCEPTION, 7, '?', -1, "none");
    EXPECT_EQ(parser.groupByte('C'), 7);
    EXPECT_EQ(parser.recordByte('Z', 'C'), '?');
    EXPECT_EQ(parser.unitInt('C', 'A', 'u'), -1);
    EXPECT_EQ(parser.recordString('B', 'A'), "none");
    EXPECT_TRUE(parser.groupBytes('C').empty());
    expectRefusal([&] { parser.groupString('B'); }, "returnDefaultValue", "SignalEmpty::THROW_TVX_EXCEPTION", "");
    expectRefusal([&] { parser.recordString('Z', 'A'); }, "record", "SignalEmpty::THROW_TVX_EXCEPTION", "ZA");

    EXPECT_EQ(*parser.group('A', data.begin() + 3).first, '2');
    EXPECT_EQ(parser.groupInt('A'), 2);
}

TEST(DataParser, NoShortMixOfKeysAndSeparatorsYieldsAValueWithItsOwnSeparator) {
    const std::string alphabet = "A1|;~";
    std::vector<std::string> texts{""};
    for (size_t next = 0; next < texts.size(); ++next) {
        const Buffer data = section(texts[next]);
        EXPECT_EQ(textAt(data, "A").find('\x1D'), std::string::npos) << texts[next];
        EXPECT_EQ(textAt(data, "AA").find_first_of("\x1D\x1E"), std::string::npos) << texts[next];
        EXPECT_EQ(textAt(data, "AAA").find_first_of("\x1D\x1E\x1F"), std::string::npos) << texts[next];
        for (size_t letter = 0; letter < alphabet.size() && data.size() < 5; ++letter) {
            texts.push_back(texts[next] + alphabet[letter]);
        }
    }
}

}  // namespace
}  // namespace morw::stx::frame
