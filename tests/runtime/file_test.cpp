/*
 * Checks how a folder and a name are joined into one path and that the bytes of a name stay
 * unchanged.
 */
#include "runtime/file.hpp"

#include <gtest/gtest.h>

namespace morw {
namespace {

TEST(File, JoinsWithExactlyOneSeparator) {
    constexpr char separator = static_cast<char>(std::filesystem::path::preferred_separator);
    EXPECT_EQ(File("logs", "a.txt").path(), std::string("logs") + separator + "a.txt");
    EXPECT_EQ(File("logs/", "a.txt").path(), "logs/a.txt");
    EXPECT_EQ(File("logs", "/a.txt").path(), "logs/a.txt");
    EXPECT_EQ(File("", "a.txt").path(), "a.txt");
}

TEST(File, KeepsBytesThatAreNotUtf8) {
    // 0xF3 followed by a dot is not valid UTF-8.
    EXPECT_EQ(File("logs/\xF3.txt").fileName(), "\xF3.txt");
}

}  // namespace
}  // namespace morw
