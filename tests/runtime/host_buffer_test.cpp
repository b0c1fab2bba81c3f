/*
 * Checks reading text from, and writing it to, memory that a caller provides with a fixed size.
 */
#include "runtime/host_buffer.hpp"

#include <gtest/gtest.h>

namespace morw {
namespace {

using namespace std::string_literals;

TEST(HostBuffer, ReadsNoFurtherThanTheField) {
    const char unterminated[] = {'a', 'b', 'c'};
    EXPECT_EQ(readHostText(unterminated, sizeof unterminated), "abc");
    EXPECT_EQ(readHostText("ab\0c", 4), "ab");
    EXPECT_EQ(readHostText(nullptr), "");
}

TEST(HostBuffer, WritesNothingBeyondItsCapacity) {
    // The buffer covers four of the six characters, so the last two dots reveal any write beyond
    // it.
    std::string memory = "......";
    const HostBuffer buffer(memory.data(), 4);

    EXPECT_TRUE(buffer.writeText("a"));
    EXPECT_EQ(memory, "a\0...."s);
    // Text gives up its last place to the terminator, whereas writeBytes below fills all four.
    EXPECT_FALSE(buffer.writeText("abcd"));
    EXPECT_EQ(memory, "abc\0.."s);
    EXPECT_FALSE(buffer.writeBytes("12345"));
    EXPECT_EQ(memory, "1234..");
    // The source lies inside the buffer being written, so it must survive the overlap.
    EXPECT_TRUE(buffer.writeField(buffer.text().substr(2), ' '));
    EXPECT_EQ(memory, "34  ..");
}

TEST(HostBuffer, NullBufferTakesNothing) {
    const HostBuffer buffer(nullptr);
    EXPECT_FALSE(buffer.writeText(""));
    EXPECT_FALSE(buffer.writeBytes("a"));
    EXPECT_FALSE(buffer.writeField("a"));
}

}  // namespace
}  // namespace morw
