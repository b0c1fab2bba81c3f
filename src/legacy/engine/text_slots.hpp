// The four texts that describe a batch run: its command and the names of its files.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace morw::legacy {

inline std::array<std::string, 4> LegacyTextSlots;

/// Makes the "selected" forms read slot 3 in place of slot 2.
inline bool LegacyOutputSelector = false;

/// The text of a slot up to its first zero byte; empty for a slot that does not exist.
inline std::string GetTextSlot(uint8_t slot) {
    return slot < LegacyTextSlots.size() ? LegacyTextSlots[slot].c_str() : "";
}

inline std::string GetFirstTextSlot() {
    return GetTextSlot(1);
}
inline std::string GetSecondTextSlot() {
    return GetTextSlot(2);
}
inline std::string GetSelectedTextSlot() {
    return GetTextSlot(LegacyOutputSelector ? 3 : 2);
}
inline bool HasFirstTextSlot() {
    return !GetFirstTextSlot().empty();
}
inline bool HasSecondTextSlot() {
    return !GetSecondTextSlot().empty();
}
inline bool HasSelectedTextSlot() {
    return !GetSelectedTextSlot().empty();
}

inline void resetTextSlots() {
    LegacyTextSlots = {};
    LegacyOutputSelector = false;
}

}  // namespace morw::legacy
