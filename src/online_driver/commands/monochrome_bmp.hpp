// From an uncompressed one-bit BMP file to the printer's raster, its upload text and its checksum.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorel {

enum class BmpResult { Decoded = 0, NotBmp = -10, NotAccepted = -11, NoRoom = -12 };

/// A file's bytes held in memory, and a read position.
struct MemoryStream {
    std::string_view bytes;
    size_t current = 0;

    bool has(size_t count) const { return bytes.size() - current >= count; }
    void seek(size_t position) { current = std::min(position, bytes.size()); }
};

struct BmpDecodeContext {
    MemoryStream stream;
    /// The most bytes that the raster may take.
    size_t capacity = 0;
    /// Set on success: the width and the height (16 bits each, high byte first), then the rows from the top, each
    /// filled up to a whole byte with 1 bits. The bits are the file's own: its palette is not consulted.
    std::string raster;
};

BmpResult readMonochromeBmp(BmpDecodeContext& context);

/// The raster of the file at `path` in uppercase hexadecimal; nothing when it cannot be read or is too large to upload.
std::optional<std::string> bmpToHexText(const std::string& path);

/// The checksum that the printer reports for the file at `path`; nothing when it cannot be read or is too large.
std::optional<uint16_t> bmpLogoChecksum(const std::string& path);

}  // namespace quorel
