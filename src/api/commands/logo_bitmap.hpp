// Turns the bytes of a BMP file into the pieces in which the byte protocol carries a logo.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morw::api {

/// The pieces in the order of their numbers, without check bytes.
using LogoPieces = std::vector<std::string>;

inline constexpr size_t logoBlockSize = 128;
/// Blocks are numbered in 16 bits, so no file of this size or more can be sent.
inline constexpr size_t logoFileLimit = logoBlockSize << 16;

/// The 64 rows of 24 bytes from the top down, a set bit being a dark point. Nothing unless the file holds all of an
/// uncompressed picture of 192 by 64 points of one bit.
std::optional<LogoPieces> logoRows(std::string_view file);

/// The whole file, its header included, in blocks. The last one is filled with zeros, and holds nothing else when the
/// file ends with a block. Nothing unless the file is a bitmap with as much picture data as the device expects.
std::optional<LogoPieces> logoBlocks(std::string_view file);

}  // namespace morw::api
