#include "platform/cp1250.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Cp1250, LiteralsHoldTheBytesOfTheCodePage) {
    EXPECT_EQ("ĄĆĘŁŃÓŚŹŻ"_cp1250, "\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF");
    EXPECT_EQ("ąćęłńóśźż"_cp1250, "\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF");
    EXPECT_STREQ("5 €"_cp1250.data(), "5 \x80");
}

}  // namespace
