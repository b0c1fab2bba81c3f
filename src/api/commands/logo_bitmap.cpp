#include "api/commands/logo_bitmap.hpp"

#include <algorithm>
#include <cstdint>

#include "runtime/bytes.hpp"

namespace morw::api {
namespace {

/// Where a little-endian number stands in the file.
struct HeaderField {
    size_t offset;
    size_t width;

    uint64_t in(std::string_view file) const { return fromLittleEndian(asBytes(file.substr(offset, width))); }
};

constexpr HeaderField pixelOffset{10, 4};
constexpr HeaderField infoHeaderSize{14, 1};
constexpr HeaderField pictureWidth{18, 4};
constexpr HeaderField pictureHeight{22, 4};
constexpr HeaderField bitsPerPoint{28, 1};
constexpr HeaderField compression{30, 1};
/// The blue of the palette's first colour, which is enough to tell white from black.
constexpr HeaderField firstColour{54, 1};

constexpr size_t fileHeaderSize = 14;
constexpr size_t plainInfoHeaderSize = 40;
constexpr uint8_t white = 0xFF;

constexpr size_t rowCount = 64;
constexpr size_t rowSize = 24;
constexpr size_t blockPictureSize = 130560;

/// Whether the file is a bitmap with `size` bytes after its file header, and as many where its picture begins.
bool holdsPicture(std::string_view file, size_t size) {
    return file.starts_with("BM") && file.size() >= fileHeaderSize + size && file.size() >= pixelOffset.in(file) + size;
}

bool hasRowFormat(std::string_view file) {
    return infoHeaderSize.in(file) == plainInfoHeaderSize && bitsPerPoint.in(file) == 1 && compression.in(file) == 0 &&
           pictureWidth.in(file) == rowSize * 8 && pictureHeight.in(file) == rowCount;
}

}  // namespace

std::optional<LogoPieces> logoRows(std::string_view file) {
    if (!holdsPicture(file, rowCount * rowSize) || !hasRowFormat(file)) {
        return std::nullopt;
    }
    std::string picture(file.substr(pixelOffset.in(file), rowCount * rowSize));
    if (firstColour.in(file) != white) {
        std::ranges::transform(picture, picture.begin(), [](char points) { return static_cast<char>(~points); });
    }
    // The file begins with the bottom row.
    LogoPieces rows;
    for (size_t end = picture.size(); end > 0; end -= rowSize) {
        rows.push_back(picture.substr(end - rowSize, rowSize));
    }
    return rows;
}

std::optional<LogoPieces> logoBlocks(std::string_view file) {
    if (!holdsPicture(file, blockPictureSize) || file.size() >= logoFileLimit) {
        return std::nullopt;
    }
    LogoPieces blocks;
    for (size_t begin = 0; begin <= file.size(); begin += logoBlockSize) {
        blocks.emplace_back(file.substr(begin, logoBlockSize));
    }
    blocks.back().resize(logoBlockSize, '\0');
    return blocks;
}

}  // namespace morw::api
