// The code pages of the simulated devices' texts, written out here from the code pages themselves, so that a test does
// not take the bytes that it expects from the driver's tables.
//
//     EXPECT_THAT(takeFrames(), ElementsAre(sim::encode("LIT|GAJabłka;BC;C1,500")));
//     EXPECT_EQ(sim::encode("Łąka", sim::cp852), "\x9D\xA5ka");
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace sim {

/// The characters of the bytes 0x80 to 0xFF, 0 where the code page has none. Of code page 852 and Mazovia only the
/// Polish letters are written out, as devices take nothing else of theirs from the driver.
using UpperHalf = std::array<char16_t, 128>;

extern const UpperHalf windows1250;
extern const UpperHalf cp852;
extern const UpperHalf mazovia;

/// A UTF-8 text in the code page. A character that the code page lacks throws `std::invalid_argument`.
std::string encode(std::string_view utf8, const UpperHalf& codePage = windows1250);
/// A text in the code page as UTF-8, with '?' for a byte that stands for no character.
std::string decode(std::string_view bytes, const UpperHalf& codePage = windows1250);

}  // namespace sim
