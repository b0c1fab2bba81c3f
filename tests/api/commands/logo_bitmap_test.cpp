#include "api/commands/logo_bitmap.hpp"

#include <gtest/gtest.h>

#include "support/bitmap_file.hpp"

namespace morw::api {
namespace {

using test::bitmapFile;

TEST(LogoBitmap, RowsGoTopDownWithDarkPointsSet) {
    constexpr size_t offset = 0x1003E;
    std::string file = bitmapFile(offset, offset + 64 * 24);
    file[offset] = '\x81';
    file.back() = '\x0F';
    LogoPieces rows = logoRows(file).value();
    ASSERT_EQ(rows.size(), 64U);
    EXPECT_EQ(rows[0], std::string(23, '\0') + '\x0F');
    EXPECT_EQ(rows[63], '\x81' + std::string(23, '\0'));

    file[54] = '\xFE';
    rows = logoRows(file).value();
    EXPECT_EQ(rows[0], std::string(23, '\xFF') + '\xF0');
    EXPECT_EQ(rows[63], '\x7E' + std::string(23, '\xFF'));
}

TEST(LogoBitmap, RowsNeedTheExactFormatAndTheWholePicture) {
    const std::string good = bitmapFile();
    // The signature, the offset's highest byte, the header's size, width, height, depth and compression.
    for (const size_t position : {0, 1, 13, 14, 18, 21, 22, 25, 28, 30}) {
        std::string file = good;
        file[position] ^= '\x80';
        EXPECT_FALSE(logoRows(file)) << position;
    }
    for (size_t size = 0; size < good.size(); ++size) {
        EXPECT_FALSE(logoRows(good.substr(0, size))) << size;
    }
}

TEST(LogoBitmap, BlocksNeedEnoughPictureAndNumbersThatFit) {
    const struct {
        uint32_t offset;
        size_t size, blocks;
    } cases[] = {
        {0, 130573, 0},     {14, 130574, 1021},      {146, 130705, 0},     {146, 130706, 1022},
        {62, 131072, 1025}, {0xFFFFFFFF, 131072, 0}, {62, 8388607, 65536}, {62, 8388608, 0},
    };
    for (const auto& [offset, size, blocks] : cases) {
        EXPECT_EQ(logoBlocks(bitmapFile(offset, size)).value_or(LogoPieces{}).size(), blocks) << offset << ' ' << size;
    }
    EXPECT_FALSE(logoBlocks(std::string(131072, '\0')));

    std::string whole = bitmapFile(62, 131072);
    whole.back() = 'x';
    EXPECT_EQ(logoBlocks(whole).value().back(), std::string(128, '\0'));
}

}  // namespace
}  // namespace morw::api
