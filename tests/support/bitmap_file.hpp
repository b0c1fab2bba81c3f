// The bytes of a BMP file for the main library's logo.
#pragma once

#include <cstdint>
#include <string>

namespace test {

/// A white picture of 192 by 64 points of one bit, whose first colour is white. Zeros fill the file to `size`.
inline std::string bitmapFile(uint32_t pixelOffset = 62, size_t size = 62 + 64 * 24) {
    std::string file = "BM" + std::string(size - 2, '\0');
    for (size_t byte = 0; byte < 4; ++byte) {
        file[10 + byte] = static_cast<char>(pixelOffset >> 8 * byte);
    }
    file[14] = 40;
    file[18] = static_cast<char>(192);
    file[22] = 64;
    file[28] = 1;
    file[54] = '\xFF';
    return file;
}

}  // namespace test
