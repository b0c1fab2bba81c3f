#include "stx/link/data_builder.hpp"

#include <functional>

#include <gmock/gmock.h>

#include "stx/link/exceptions.hpp"
#include "stx/stx_test_support.hpp"

namespace morw::stx::frame {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

struct DataBuilderTest : testing::Test {
    std::string built() {
        builder.build();
        return readable(output);
    }

    Buffer output = section("an earlier section");
    DataBuilder builder{output};
};

TEST_F(DataBuilderTest, WritesItemsInKeyOrderWhateverTheOrderOfStating) {
    EXPECT_EQ(built(), "");
    builder.group('a', "low");
    builder.record('Z', 'C', 'x');
    builder.record('Z', 'B', "");
    builder.record('Z', 'A', 1);
    builder.unit('J', 'A', 'B', 6);
    builder.unit('J', 'A', 'A', 5);
    builder.group('B');
    builder.group('A', 12);
    builder.group('\xA5');
    EXPECT_EQ(built(), "\xA5|A12|B|JAA5~B6|ZA1;B;Cx|alow");
    EXPECT_EQ(built(), "\xA5|A12|B|JAA5~B6|ZA1;B;Cx|alow");

    builder.clear();
    EXPECT_TRUE(output.empty());
    builder.group('A');
    EXPECT_EQ(built(), "A");
}

TEST_F(DataBuilderTest, WritesACharacterRawAndEveryNumberInDecimal) {
    builder.group('A', '1');
    builder.group('B', uint8_t{49});
    builder.group('C', true);
    builder.group('D', uint16_t{65535});
    builder.group('E', -5);
    builder.group('F', Buffer{'x', 0, 0xFF});
    EXPECT_EQ(built(), std::string("A1|B49|C1|D65535|E-5|Fx\0\xFF", 25));
}

TEST_F(DataBuilderTest, RefusesAClashingItemAndChangesNothing) {
    builder.group('A', 1);
    builder.record('B', 'a', 2);
    builder.unit('B', 'b', 'u', 3);
    const struct {
        std::function<void()> state;
        std::string message;
        std::string keys;
    } clashes[] = {
        {[&] { builder.group('A'); }, "it != _groups.end()", "A"},
        {[&] { builder.group('B'); }, "it != _groups.end()", "B"},
        {[&] { builder.record('A', 'a'); }, "groupIT != _groups.end() && groupIT->second.begin()->first == FILL_GROUP",
         "Aa"},
        {[&] { builder.record('B', 'b'); }, "groupIT->second.find(record) != groupIT->second.end()", "Bb"},
        {[&] { builder.unit('A', 'a', 'u'); }, "groupIT->second.begin()->first == FILL_GROUP", "Aau"},
        {[&] { builder.unit('B', 'a', 'u'); }, "recordIT->second.begin()->first == FILL_RECORD", "Bau"},
        {[&] { builder.unit('B', 'b', 'u'); }, "recordIT->second.find(unit) != recordIT->second.end()", "Bbu"},
    };
    for (const auto& clash : clashes) {
        EXPECT_THAT(thrownBy<ex::StxDataStructure>(clash.state).describe(),
                    EndsWith("::" + clash.message + " : Error in STX frame structure : " + clash.keys));
    }
    EXPECT_EQ(built(), "A1|Ba2;bu3");
}

TEST_F(DataBuilderTest, RefusesAValueThatWouldAddItemsOrCutTheFrame) {
    for (const char control : {'\x02', '\x03', '\x1C', '\x1D', '\x1E', '\x1F'}) {
        const std::string text = std::string("secret") + control;
        EXPECT_THAT(thrownBy<ex::BadValue>([&] { builder.group('A', text); }).describe(), Not(HasSubstr("secret")));
        EXPECT_THROW(builder.record('A', 'B', control), ex::BadValue);
        EXPECT_THROW(builder.unit('A', 'B', 'C', section(text + "x")), ex::BadValue);
    }
    builder.group('A', "\x01\x04\x1B\n ");
    EXPECT_EQ(built(), "A\x01\x04\x1B\n ");
}

}  // namespace
}  // namespace morw::stx::frame
