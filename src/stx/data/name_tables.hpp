// The words by which online devices name code pages and printer protocols, and the conversions of bytes to text.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "stx/link/buffer.hpp"

namespace morw::stx::data {

/// The index of a name is its value.
using NameTable = std::array<std::string_view, 3>;

inline constexpr NameTable codePageNames{"CP852", "CP1250", "MAZOVIA"};
inline constexpr NameTable protocolNames{"TAVEX", "STX", "THERMAL"};

/// The value of a name that is in no table. It has no name of its own.
inline constexpr int32_t unknownName = std::tuple_size_v<NameTable>;

/// A table read the other way round, from name to value. Case counts and nothing is trimmed.
struct ValueTable {
    const NameTable& names;

    /// `unknownName` for a name that the table lacks.
    int32_t valueOf(std::string_view name) const {
        return static_cast<int32_t>(std::ranges::find(names, name) - names.begin());
    }
};

inline constexpr ValueTable codePageValues{codePageNames};
inline constexpr ValueTable protocolValues{protocolNames};

/// Both throw `BadValue` for a value that has no name.
std::string codePageName(int32_t value);
std::string protocolName(int32_t value);

/// Both give `unknownName` for a name that has no value.
int32_t codePageFromName(std::string_view name);
int32_t protocolFromName(std::string_view name);

/// Byte for byte, zero bytes included.
std::string bufferToString(const Buffer& bytes);
Buffer stringToBuffer(std::string_view text);

}  // namespace morw::stx::data
