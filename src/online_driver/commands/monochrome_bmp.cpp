#include "online_driver/commands/monochrome_bmp.hpp"

#include <fstream>
#include <utility>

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

// The next `length` bytes, or as many as are left.
std::string_view memoryStreamRead(MemoryStream& stream, size_t length) {
    const std::string_view part = stream.bytes.substr(stream.current, length);
    stream.current += part.size();
    return part;
}

uint32_t littleEndian(std::string_view bytes) {
    uint32_t value = 0;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) {
        value = value << 8 | static_cast<uint8_t>(*byte);
    }
    return value;
}

uint16_t readLe16(MemoryStream& stream) {
    return static_cast<uint16_t>(littleEndian(memoryStreamRead(stream, sizeof(uint16_t))));
}

uint32_t readLe32(MemoryStream& stream) {
    return littleEndian(memoryStreamRead(stream, sizeof(uint32_t)));
}

struct PictureSize {
    uint16_t width = 0;
    uint16_t height = 0;

    size_t rasterRowLength() const { return (width + 7U) / 8; }
    size_t fileRowLength() const { return (width + 31U) / 32 * 4; }
};

// The offset of the pixels; 0 for what is no BMP file.
uint32_t readBmpFileHeader(MemoryStream& stream) {
    constexpr size_t sizeAndReservedWords = 8;
    if (memoryStreamRead(stream, 2) != "BM" || !stream.has(sizeAndReservedWords + sizeof(uint32_t))) {
        return 0;
    }
    memoryStreamRead(stream, sizeAndReservedWords);
    return readLe32(stream);
}

BmpResult readBmpInfoHeader(MemoryStream& stream, PictureSize& size) {
    if (!stream.has(sizeof(uint32_t))) {
        return BmpResult::NotBmp;
    }
    if (readLe32(stream) < infoHeaderSize || !stream.has(infoHeaderSize - sizeof(uint32_t))) {
        return BmpResult::NotAccepted;
    }
    size.width = static_cast<uint16_t>(readLe32(stream));
    size.height = static_cast<uint16_t>(readLe32(stream));
    const uint16_t planes = readLe16(stream);
    const uint16_t bitsPerPixel = readLe16(stream);
    const uint32_t compression = readLe32(stream);
    constexpr size_t imageSizeAndResolutions = 12;
    memoryStreamRead(stream, imageSizeAndResolutions);
    const uint32_t coloursUsed = readLe32(stream);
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
    BmpDecodeContext context{.stream = {bytes}, .capacity = capacity};
    if (readMonochromeBmp(context) != BmpResult::Decoded) {
        return std::nullopt;
    }
    return std::move(context.raster);
}

}  // namespace

BmpResult readMonochromeBmp(BmpDecodeContext& context) {
    MemoryStream& stream = context.stream;
    const uint32_t pixelOffset = readBmpFileHeader(stream);
    if (pixelOffset == 0) {
        return BmpResult::NotBmp;
    }
    PictureSize size;
    if (const BmpResult result = readBmpInfoHeader(stream, size); result != BmpResult::Decoded) {
        return result;
    }
    if (rasterHeadSize + size.rasterRowLength() * size.height > context.capacity) {
        return BmpResult::NoRoom;
    }
    stream.seek(pixelOffset);
    const size_t pixelBytes = size.fileRowLength() * size.height;
    if (!stream.has(pixelBytes)) {
        return BmpResult::NotAccepted;
    }
    context.raster = toRaster(size, memoryStreamRead(stream, pixelBytes));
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
