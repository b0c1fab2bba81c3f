#include "online_driver/commands/monochrome_bmp.hpp"

#include <algorithm>
#include <fstream>

#include "online_driver/hex.hpp"

namespace quorel {
namespace {

constexpr size_t uploadCapacity = 32768;
constexpr size_t logoCapacity = 12294;
constexpr size_t checksummedBytes = 12292;

// The rows of the largest raster take 128 KiB in a file; the rest is room for whatever lies before them.
constexpr size_t mostFileBytes = 1024 * 1024;

constexpr size_t rasterHeadSize = 4;
constexpr size_t infoHeaderSize = 40;

class MemoryStream {
public:
    explicit MemoryStream(std::string_view bytes) : bytes_(bytes) {}

    bool has(size_t count) const { return bytes_.size() - current_ >= count; }
    void seek(size_t position) { current_ = std::min(position, bytes_.size()); }

    std::string_view read(size_t count) {
        const std::string_view part = bytes_.substr(current_, count);
        current_ += part.size();
        return part;
    }

    uint16_t readLe16() { return static_cast<uint16_t>(littleEndian(read(2))); }
    uint32_t readLe32() { return littleEndian(read(4)); }

private:
    static uint32_t littleEndian(std::string_view bytes) {
        uint32_t value = 0;
        for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) {
            value = value << 8 | static_cast<uint8_t>(*byte);
        }
        return value;
    }

    std::string_view bytes_;
    size_t current_ = 0;
};

struct PictureSize {
    uint16_t width = 0;
    uint16_t height = 0;

    size_t rasterRowLength() const { return (width + 7U) / 8; }
    size_t fileRowLength() const { return (width + 31U) / 32 * 4; }
};

// The offset of the pixels; 0 for what is no BMP file.
uint32_t readBmpFileHeader(MemoryStream& stream) {
    constexpr size_t sizeAndReservedWords = 8;
    if (stream.read(2) != "BM" || !stream.has(sizeAndReservedWords + sizeof(uint32_t))) {
        return 0;
    }
    stream.read(sizeAndReservedWords);
    return stream.readLe32();
}

BmpResult readBmpInfoHeader(MemoryStream& stream, PictureSize& size) {
    if (!stream.has(sizeof(uint32_t))) {
        return BmpResult::NotBmp;
    }
    if (stream.readLe32() < infoHeaderSize || !stream.has(infoHeaderSize - sizeof(uint32_t))) {
        return BmpResult::NotAccepted;
    }
    size.width = static_cast<uint16_t>(stream.readLe32());
    size.height = static_cast<uint16_t>(stream.readLe32());
    const uint16_t planes = stream.readLe16();
    const uint16_t bitsPerPixel = stream.readLe16();
    const uint32_t compression = stream.readLe32();
    constexpr size_t imageSizeAndResolutions = 12;
    stream.read(imageSizeAndResolutions);
    const uint32_t coloursUsed = stream.readLe32();
    const bool accepted =
        planes == 1 && bitsPerPixel == 1 && compression == 0 && (coloursUsed == 0 || coloursUsed == 2);
    return accepted ? BmpResult::Decoded : BmpResult::NotAccepted;
}

// The file holds the bottom row first, each row filled up to a multiple of four bytes.
std::string toRaster(PictureSize size, std::string_view pixels) {
    std::string raster{static_cast<char>(size.width >> 8), static_cast<char>(size.width),
                       static_cast<char>(size.height >> 8), static_cast<char>(size.height)};
    const int bitsInLastByte = size.width % 8;
    for (size_t row = size.height; row-- > 0;) {
        raster += pixels.substr(row * size.fileRowLength(), size.rasterRowLength());
        if (bitsInLastByte != 0) {
            raster.back() = static_cast<char>(raster.back() | 0xFF >> bitsInLastByte);
        }
    }
    return raster;
}

std::optional<std::string> readRaster(const std::string& path, size_t capacity) {
    std::ifstream file(path, std::ios::binary);
    std::string bytes(mostFileBytes, '\0');
    bytes.resize(static_cast<size_t>(file.read(bytes.data(), mostFileBytes).gcount()));
    std::string raster;
    if (readMonochromeBmp(bytes, capacity, raster) != BmpResult::Decoded) {
        return std::nullopt;
    }
    return raster;
}

}  // namespace

BmpResult readMonochromeBmp(std::string_view file, size_t capacity, std::string& raster) {
    MemoryStream stream(file);
    const uint32_t pixelOffset = readBmpFileHeader(stream);
    if (pixelOffset == 0) {
        return BmpResult::NotBmp;
    }
    PictureSize size;
    if (const BmpResult result = readBmpInfoHeader(stream, size); result != BmpResult::Decoded) {
        return result;
    }
    if (rasterHeadSize + size.rasterRowLength() * size.height > capacity) {
        return BmpResult::NoRoom;
    }
    stream.seek(pixelOffset);
    const size_t pixelBytes = size.fileRowLength() * size.height;
    if (!stream.has(pixelBytes)) {
        return BmpResult::NotAccepted;
    }
    raster = toRaster(size, stream.read(pixelBytes));
    return BmpResult::Decoded;
}

std::optional<std::string> bmpToHexText(const std::string& path) {
    const std::optional<std::string> raster = readRaster(path, uploadCapacity);
    return raster ? std::optional(toHex(*raster, HexCase::Upper)) : std::nullopt;
}

std::optional<uint16_t> bmpLogoChecksum(const std::string& path) {
    std::optional<std::string> raster = readRaster(path, logoCapacity);
    if (!raster) {
        return std::nullopt;
    }
    // The printer sums its logo memory, blank bytes included, but for the last two.
    raster->resize(checksummedBytes, '\xFF');
    constexpr size_t shiftCycle = 9;
    int checksum = 0;
    for (size_t position = 0; position < checksummedBytes; ++position) {
        checksum ^= static_cast<uint8_t>((*raster)[position]) << position % shiftCycle;
    }
    return static_cast<uint16_t>(checksum + 1);
}

}  // namespace quorel
