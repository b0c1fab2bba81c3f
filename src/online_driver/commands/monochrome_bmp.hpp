// From an uncompressed one-bit BMP file to the printer's raster, its upload text and its checksum.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorel {

enum class BmpResult { Decoded = 0, NotBmp = -10, NotAccepted = -11, NoRoom = -12 };

/// Decodes the bytes of a file into `raster`, if that needs no more than `capacity` bytes.
///
/// A raster is the width and the height (16 bits each, high byte first), then the rows from the top, each filled up to
/// a whole byte with 1 bits. The bits are the file's own: its palette is not consulted.
BmpResult readMonochromeBmp(std::string_view file, size_t capacity, std::string& raster);

/// The raster of the file at `path` in uppercase hexadecimal; nothing when it cannot be read or is too large to upload.
std::optional<std::string> bmpToHexText(const std::string& path);

/// The checksum that the printer reports for the file at `path`; nothing when it cannot be read or is too large.
std::optional<uint16_t> bmpLogoChecksum(const std::string& path);

}  // namespace quorel
