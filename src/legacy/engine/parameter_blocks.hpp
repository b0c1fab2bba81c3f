// The blocks of parameters that a device of the byte protocol describes itself with; each is read once.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace morw::legacy {

struct ParamBlock {
    uint8_t number = 0;
    /// The device refused the block.
    bool failed = false;
    bool cached = false;
    /// The highest valid index, as the device sent it.
    uint8_t count = 0;
    std::array<uint8_t, 128> data{};
};

/// Only the blocks that have a record here are ever requested, and every record is for block 0.
inline std::array<ParamBlock, 3> LegacyParamBlockCache;

/// A byte of a block. Nothing comes without an error when the device lacks the block or the index, and after one
/// refusal no block is requested again; a failure of the link stays in `LegacyErrorByte`.
std::optional<uint8_t> ReadCachedParamBlock(uint8_t block, uint8_t index);

/// The bytes `first` to `last` of a block as a text; false, with the text so far, at the first that cannot be had.
bool ReadParamBlockText(uint8_t block, uint8_t first, uint8_t last, std::string& text);

inline void resetParamBlocks() {
    LegacyParamBlockCache = {};
}

}  // namespace morw::legacy
