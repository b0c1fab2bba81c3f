#include "stx/link/exceptions.hpp"

#include <gtest/gtest.h>

namespace morw::stx::ex {
namespace {

const std::string heading = std::string(61, '-') + "\nException : where::why\n";

TEST(StxExceptions, CarryTheirResultCodes) {
    EXPECT_EQ(BadValue("name", 1, "where", "why").codeByte(), 239);
    EXPECT_EQ(BadDataSet("where", "why").codeByte(), 239);
    EXPECT_EQ(BadDataSet(7, "where", "why").codeByte(), 7);
    EXPECT_EQ(NotSupported("where", "YER").codeByte(), 240);
    EXPECT_EQ(StxDataStructure("where", "why").codeByte(), 254);

    const StxFrameStructure frame("No STX mark.", "where", "detail");
    EXPECT_EQ(frame.codeByte(), 254);
    EXPECT_EQ(frame.whatText(), "No STX mark.");
    EXPECT_EQ(frame.message(), "detail");
}

TEST(StxExceptions, BadValueShowsTheValueByItsKind) {
    const auto shown = [](auto value) { return BadValue("name", value, "where", "why").valueValue(); };
    EXPECT_EQ(shown(-5), "-5");
    EXPECT_EQ(shown(4294967295U), "4294967295");
    EXPECT_EQ(shown('X'), "X");
    EXPECT_EQ(shown(Buffer{'a', 0, 'b'}), std::string("a\0b", 3));
    EXPECT_EQ(BadValue("Nip", "123", "where", "!validate(nip)").describe(),
              "where::!validate(nip) : \nvalueName  = Nip \nvalueValue = 123");
}

TEST(StxExceptions, BadDataSetListsValuesByNameAndKeepsTheFirstOfEach) {
    BadDataSet added("where", "why");
    EXPECT_EQ(added.describe(), heading + "BadValues:\n");
    added.add("precision", 2U, true);
    added.add("amount", 7, false);
    added.add("amount", 5, false);
    EXPECT_EQ(added.describe(), heading + "\tamount = 7 >> wrong\n\tprecision = 2 >> correct\n");
    EXPECT_EQ(added.badValues(), (BadDataSet::BadValues{{"amount", "7"}}));

    const BadDataSet judged(BadDataSet::Values{{"A", {"23", true}}, {"B", {"x", false}}}, "where", "why");
    EXPECT_EQ(judged.badValues(), (BadDataSet::BadValues{{"B", "x"}}));
    EXPECT_EQ(BadDataSet(judged.badValues(), "where", "why").describe(), heading + "BadValues:\n\tB = x >> wrong\n");
}

TEST(StxExceptions, DataStructureNamesKeysUpToTheFirstOneNotGiven) {
    EXPECT_EQ(StxDataStructure('Z', 'C', "M", "X").describe(), "M::X : Error in STX frame structure : ZC");
    EXPECT_EQ(StxDataStructure('Z', '\0', 'u', "M", "X").describe(), "M::X : Error in STX frame structure : Z");
}

}  // namespace
}  // namespace morw::stx::ex
