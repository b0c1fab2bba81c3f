#include "legacy/files/text_layout.hpp"

#include <algorithm>

namespace morw::legacy {

std::string& KeepCharsFromTo(std::string& text, size_t from, size_t to) {
    constexpr size_t longestResult = 4103;
    if (from == 0 || to < from || from > text.size()) {
        text.clear();
        return text;
    }
    return text = text.substr(from - 1, std::min(to - from + 1, longestResult));
}

size_t PadText(std::string& text, size_t width, char fill, Padding kind) {
    if (text.size() < width && kind <= Padding::CentreOddAfter) {
        const size_t missing = width - text.size();
        const size_t before[] = {missing, 0, (missing + 1) / 2, missing / 2};
        text.insert(0, before[static_cast<size_t>(kind)], fill);
        text.resize(width, fill);
    }
    return text.size();
}

size_t JoinPadded(std::string& result, std::string& left, std::string_view right, size_t width, char fill) {
    PadRight(left, width - std::min(width, right.size()), fill);
    result = std::string(left).append(right);
    return result.size();
}

}  // namespace morw::legacy
