#include "legacy/engine/secret_masks.hpp"

#include <gtest/gtest.h>

#include "devices/stx_device.hpp"

namespace morw::legacy {
namespace {

using sim::frame;
using sim::section;

/// '*' so many times.
std::string stars(size_t count) {
    return std::string(count, '*');
}

/// An answer of the pairing with command id 7, with its data and CRC as a log may show them.
std::string shownPairing(std::string_view data) {
    return section(
               "\x02"
               "7|SA\x1C") +
           section(data) + "\x03";
}

TEST(SecretMasks, ShowOfARequestOnlyTheGroupsKnownToBeHarmless) {
    const std::pair<std::string, std::string> cases[] = {
        {frame("", "OLU|Auser|Bsecret"), section("\x02\x1COLU|A****|B" + stars(6 + 4) + "\x03")},
        // Only a tag that the exchange has is shown as one.
        {frame("", "OLU|user|secret"), section("\x02\x1COLU|****|" + stars(6 + 4) + "\x03")},
        {frame("2", "OPU|A1234567890|B4711"), section("\x02"
                                                      "2\x1COPU|A1234567890|B" +
                                                      stars(4 + 4) + "\x03")},
        // A tax number that is no number is not known to be harmless.
        {frame("2", "OPU|A12345x7890|B4711"), section("\x02"
                                                      "2\x1COPU|A" +
                                                      stars(10) + "|B" + stars(4 + 4) + "\x03")},
        {frame("2", "OPU"), frame("2", "OPU")},
        {frame("", "XTR|Asecret"), frame("", "XTR|Asecret")},
        {"\x1B\xFF", "\x1B\xFF"},
        // Bytes that only begin as a login are masked as a whole.
        {section("\x02\x1COLU|Auser|Bsec"), "\x02\x1C" + stars(14)},
        // A login where a device may read one, though the driver's reader would not: after a later FS, past the FS or
        // GS bytes that begin the data, under a mnemonic that only begins like a login's. The mask runs from its
        // letters to the CRC.
        {frame("", "XTR\x1COLU|Auser|Bsecret"), section("\x02\x1CXTR\x1C") + stars(17 + 4) + "\x03"},
        {frame("", "XTR\x1C\x1C|OPU|A1234567890|B4711"), section("\x02\x1CXTR\x1C\x1C|") + stars(21 + 4) + "\x03"},
        {frame("", "|OLU|Auser|Bsecret"), section("\x02\x1C|") + stars(17 + 4) + "\x03"},
        {frame("", "\x1COLU|Auser|Bsecret"), "\x02\x1C\x1C" + stars(17 + 4) + "\x03"},
        {frame("", "OLUX|Auser|Bsecret"), "\x02\x1C" + stars(18 + 4) + "\x03"},
        {frame("", "OLU |Auser|Bsecret"), "\x02\x1C" + stars(18 + 4) + "\x03"},
        // Inside a command, a login's letters after a GS are a group keyed O.
        {frame("", "XTR|OLU|Auser"), frame("", "XTR|OLU|Auser")},
        {frame("", "XTR\x1CXYZ|A1"), frame("", "XTR\x1CXYZ|A1")},
    };
    for (const auto& [bytes, shown] : cases) {
        EXPECT_EQ(shownRequest(bytes), shown) << sim::readable(bytes);
    }
}

TEST(SecretMasks, ShowOfAReceivedFrameOnlyWhatTheDriverReadAndKnowsToBeHarmless) {
    const std::string pairing = frame("7|SA", "0|B1|Atill-7");
    std::string damaged = pairing;
    damaged[damaged.size() - 2] ^= 1;
    std::string noHeaderEnd = pairing;
    noHeaderEnd[5] ^= 1;
    const std::string everything = stars(12 + 4);
    const struct {
        std::string bytes;
        const char* mnemonic;
        bool answersIt;
        std::string shown;
    } cases[] = {
        {pairing, "OPU", true, shownPairing("0|B1|A" + stars(6 + 4))},
        // Not read whole, not sound, or not paired as the answer: nothing of the data is shown.
        {damaged, "OPU", false, shownPairing(everything)},
        {noHeaderEnd, "OPU", false, "\x02" + stars(pairing.size() - 2) + "\x03"},
        {pairing.substr(0, 14), "OPU", false,
         section("\x02"
                 "7|SA\x1C") +
             stars(8)},
        // No error number in front, or the request itself.
        {frame("7|SA", "Atill-7|B1"), "OPU", true, shownPairing(stars(10 + 4))},
        {frame("7|SA", "OPU|A1234567890|B4711"), "OPU", true, shownPairing(stars(21 + 4))},
        // Groups that are not known, or that hold no number where one is known, and what lies beyond a second FS.
        {frame("7|SA", "0|B1x|Atill-7|Cmore"), "OPU", true, shownPairing("0|B**|A******|" + stars(5 + 4))},
        {frame("7|SA",
               "0|B1\x1C"
               "Atill-7"),
         "OPU", true, shownPairing("0|B1" + stars(8 + 4))},
        {frame("7|SA", "0|B1|Atill-7"), "OLU", true, shownPairing("0|**|" + stars(7 + 4))},
        {frame("7|SA", "|Atill-7"), "OPU", true, shownPairing("|A" + stars(6 + 4))},
        // What the groups of a refusal hold is the device's, even where the answer has a number.
        {frame("7|SA", "37|B1"), "OPU", true, shownPairing("37|B*" + stars(4))},
        // Nothing to hide.
        {frame("7|SA", "0"), "OLU", true, frame("7|SA", "0")},
        {damaged, "XTR", false, damaged},
    };
    for (const auto& [bytes, mnemonic, answersIt, shown] : cases) {
        EXPECT_EQ(shownAnswer(bytes, mnemonic, answersIt), shown) << sim::readable(bytes) << ' ' << mnemonic;
    }
    EXPECT_EQ(shownAnswerData(section("37|Bx|Ctill-7"), "OPU"), section("37|B*|*******"));
    EXPECT_EQ(shownAnswerData(section("37|B4711"), "OPU"), section("37|B****"));
    EXPECT_EQ(shownAnswerData(section("37|Bx|Ctill-7"), "LIT"), section("37|Bx|Ctill-7"));
}

}  // namespace
}  // namespace morw::legacy
