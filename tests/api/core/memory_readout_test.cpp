/*
 * Checks reading the fiscal and protected memories of a simulated device, where N1 or N2 in the
 * frame tells the two apart. The calls come in pairs, one passing addresses and results as text
 * and one, ending in I, as 64-bit numbers. Bad pointers and devices without the request must be
 * turned away before any frame is sent.
 */
#include "api/api_fixture.hpp"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MemoryReadout : public test::ApiTest {
protected:
    test::TextBuffer<1024> data;
    // 16 hexadecimal digits of a 64-bit value and a terminator fill the 17 bytes.
    test::TextBuffer<17> text1, text2, text3;
    // Starting at 1 makes it visible when a call writes 0.
    std::array<uint64_t, 3> numbers{1, 1, 1};
    int32_t protection = -1;
};

TEST_F(MemoryReadout, AddressGoesOutAsWrittenOrInHexadecimal) {
    connectStx(38);
    device.answer("VRM", "PAAEC/w==");
    const uint64_t zero = 0, wide = 0xFEDCBA9876543210;
    // A text address is passed on unchecked, in its own letter case and even with 17 digits. A
    // number is written in capitals without leading zeros, so 0 becomes "0". The Base64 data comes
    // back undecoded.
    EXPECT_EQ(ReadFiscalMemoryData("00ff", data), 0);
    EXPECT_EQ(data.text(), "AAEC/w==");
    EXPECT_EQ(ReadProtectedMemoryData("0123456789abcdef0", data), 0);
    EXPECT_EQ(ReadFiscalMemoryDataI(&zero, data), 0);
    EXPECT_EQ(ReadProtectedMemoryDataI(&wide, data), 0);
    EXPECT_THAT(takeFrames(),
                ElementsAre("VRM|N1|O00ff", "VRM|N2|O0123456789abcdef0", "VRM|N1|O0", "VRM|N2|OFEDCBA9876543210"));
}

TEST_F(MemoryReadout, InformationComesAsTextsOrNumbers) {
    connectStx(30);
    device.answer("VRA", "N1|QAFFFFFFFFFFFFFFFE;B1fz2;C;D5");
    EXPECT_EQ(ReadFiscalMemoryInformation(text1, text2, text3, &protection), 0);
    EXPECT_THAT((std::array{text1.text(), text2.text(), text3.text()}), ElementsAre("FFFFFFFFFFFFFFFE", "1fz2", ""));
    EXPECT_EQ(protection, 5);
    EXPECT_EQ(ReadProtectedMemoryInformation(text1, text2, text3, &protection), 0);
    EXPECT_EQ(ReadProtectedMemoryInformationI(&numbers[0], &numbers[1], &numbers[2], &protection), 0);
    // Conversion stops at the first character that is not a hexadecimal digit, so "1fz2" gives
    // 0x1F, and an empty text gives 0.
    EXPECT_THAT(numbers, ElementsAre(0xFFFFFFFFFFFFFFFE, 0x1FU, 0U));

    // B has 17 characters, one more than fits. The call gives 239 and sets all three numbers to 0,
    // although A and C were readable.
    device.next("VRA", "N1|QA1;B12345678901234567;C3;D5");
    EXPECT_EQ(ReadFiscalMemoryInformationI(&numbers[0], &numbers[1], &numbers[2], &protection), 239);
    EXPECT_THAT(numbers, testing::Each(0U));
    EXPECT_THAT(takeFrames(), ElementsAre("VRA|N1", "VRA|N2", "VRA|N2", "VRA|N1"));
}

TEST_F(MemoryReadout, NullPointersAndOldDevicesAreTurnedAway) {
    connectStx(20);
    // Pointers are checked before the device's abilities: this model lacks the requests, yet a
    // null gives 239 and not 240. The date call in the next test reports a null as 225 instead.
    EXPECT_THAT((std::array{ReadFiscalMemoryData(nullptr, data), ReadProtectedMemoryData("0", nullptr),
                            ReadFiscalMemoryDataI(nullptr, data), ReadProtectedMemoryDataI(&numbers[0], nullptr),
                            ReadFiscalMemoryInformation(text1, text2, text3, nullptr),
                            ReadFiscalMemoryInformationI(&numbers[0], &numbers[1], nullptr, &protection)}),
                testing::Each(239));
    EXPECT_EQ(ReadFiscalMemoryData("0", data), 240);
    EXPECT_EQ(ReadProtectedMemoryInformation(text1, text2, text3, &protection), 240);
    EXPECT_THAT(takeFrames(), IsEmpty());
    EXPECT_EQ(LastError(), 0);
}

TEST_F(MemoryReadout, MomentOfTheLastClockChangeMustBeADate) {
    connectStx(20);
    EXPECT_EQ(ReadFiscalMemoryDateTimeModification(nullptr), 225);
    device.next("FDR", "I2402291230");
    EXPECT_EQ(ReadFiscalMemoryDateTimeModification(text1), 0);
    EXPECT_EQ(text1.text(), "2402291230");
    EXPECT_THAT(takeFrames(), ElementsAre("FDR|H1"));

    for (const char* answer : {"I2302291230", "A1"}) {
        device.next("FDR", answer);
        EXPECT_EQ(ReadFiscalMemoryDateTimeModification(text1), 239) << answer;
    }
}

}  // namespace
