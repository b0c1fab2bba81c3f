#include "stx/link/buffer.hpp"

#include "runtime/exceptions.hpp"
#include "stx/stx_test_support.hpp"

namespace morw::alg {
namespace {

using stx::readable;
using stx::section;
using stx::thrownBy;

template <class Reader>
auto read(Reader reader, const std::string& text) {
    const stx::Buffer bytes = section(text);
    return reader(bytes.begin(), bytes.end());
}

TEST(BufferFunctions, AppendAndInsertReturnPositionsInTheGrownBuffer) {
    stx::Buffer bytes = section("AB");
    EXPECT_EQ(*Buffer::insertDecimal(bytes, bytes.begin(), -15), 'A');
    EXPECT_EQ(*Buffer::insertDecimal(bytes, bytes.end() - 1, uint16_t{65535}), 'B');
    EXPECT_EQ(*Buffer::appendDecimal(bytes, 70), '7');
    EXPECT_EQ(*Buffer::append(bytes, "xy"), 'x');
    EXPECT_EQ(readable(bytes), "-15A65535B70xy");

    bytes.clear();
    Buffer::appendHex(bytes, 0x0A3F);
    Buffer::appendHex(bytes, 0);
    EXPECT_EQ(*Buffer::appendHex(bytes, 0xFFFE), 'F');
    EXPECT_EQ(*Buffer::append(bytes, section("|z")), stx::GS);
    EXPECT_EQ(readable(bytes), "0A3F0000FFFE|z");
}

TEST(BufferFunctions, ReadHexKeepsTheLowBitsAndIgnoresWhatFollows) {
    EXPECT_EQ(read(Buffer::readHex, "a3f"), 0x0A3F);
    EXPECT_EQ(read(Buffer::readHex, "12345"), 0x2345);
    EXPECT_EQ(read(Buffer::readHex, " 0x1Fz"), 0x1F);
    for (const std::string text : {"zz", "", "80000000"}) {
        const auto error = thrownBy<ex::Generic>([&] { read(Buffer::readHex, text); });
        EXPECT_EQ(error.code(), 23);
        EXPECT_EQ(error.message(), "bad input = " + text);
    }
}

TEST(BufferFunctions, IntegerNeedsTheWholeRangeButToIntDoesNot) {
    EXPECT_EQ(read(Buffer::integer, " -123"), -123);
    EXPECT_EQ(read(Buffer::toInt, " 12ab"), 12);
    EXPECT_THROW(read(Buffer::toInt, "ab"), std::invalid_argument);

    const std::pair<std::string, std::string> faults[] = {{"12a", "inside value error"},
                                                          {"12 ", "inside value error"},
                                                          {"", "catch (...)"},
                                                          {"2147483648", "catch (...)"}};
    for (const auto& fault : faults) {
        const auto error = thrownBy<ex::Generic>([&] { read(Buffer::integer, fault.first); });
        EXPECT_EQ(error.code(), 223);
        EXPECT_EQ(error.whatText(), "Invalid integer format = " + fault.first);
        EXPECT_EQ(error.message(), fault.second);
    }
}

TEST(BufferFunctions, CrcCoversTheFrameBetweenItsFirstByteAndTheDigits) {
    EXPECT_EQ(Buffer::crc16(section("123456789")), 0xBB3D);
    EXPECT_EQ(Buffer::crc16({}), 0);
    EXPECT_TRUE(Buffer::checkCrc(section("<123456789BB3D>")));
    EXPECT_TRUE(Buffer::checkCrc(section("<0000>")));
    EXPECT_FALSE(Buffer::checkCrc(section("<123456780BB3D>")));
    EXPECT_FALSE(Buffer::checkCrc(section("0000>")));
}

TEST(BufferFunctions, ReplaceTakesAnInclusiveRange) {
    const stx::Buffer source = section("ABCDE");
    const auto replaced = [&](int first, int last, auto value) {
        return readable(Buffer::replace(source, source.begin() + first, source.begin() + last, value));
    };
    EXPECT_EQ(replaced(1, 3, 'x'), "AxE");
    EXPECT_EQ(replaced(1, 5, stx::Byte{'x'}), "Ax");
    EXPECT_EQ(replaced(0, 0, -7), "-7BCDE");
    EXPECT_EQ(replaced(4, 4, uint16_t{65535}), "ABCD65535");
    EXPECT_EQ(replaced(2, 2, std::string()), "ABDE");
    EXPECT_EQ(replaced(5, 5, 'x'), "ABCDE");
    EXPECT_EQ(replaced(3, 2, 'x'), "ABCDE");
}

}  // namespace
}  // namespace morw::alg
