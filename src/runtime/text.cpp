#include "runtime/text.hpp"

#include <algorithm>

#include "runtime/host_buffer.hpp"

namespace morw::alg {
namespace {

/// Moves the letters of the alphabet that starts at `from` to the one that starts at `to`.
std::string withAlphabet(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& character : result) {
        if (character >= from && character <= from + ('z' - 'a')) {
            character = static_cast<char>(character - from + to);
        }
    }
    return result;
}

}  // namespace

std::vector<std::string> split(std::string_view text, char delimiter, bool skipEmpty) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find(delimiter));
        if (!skipEmpty) {
            pieces.emplace_back(piece);
        } else if (std::string trimmed = trim(piece); !trimmed.empty()) {
            pieces.push_back(std::move(trimmed));
        }
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
    }
    return pieces;
}

std::string trim(std::string_view text) {
    return trimLeft(trimRight(text));
}

std::string trimLeft(std::string_view text) {
    return std::string(text.substr(std::min(text.find_first_not_of(' '), text.size())));
}

std::string trimRight(std::string_view text) {
    const size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(0, last == std::string_view::npos ? 0 : last + 1));
}

std::string toUpper(std::string_view text) {
    return withAlphabet(text, 'a', 'A');
}

std::string toLower(std::string_view text) {
    return withAlphabet(text, 'A', 'a');
}

bool containsControlChars(std::string_view text) {
    return std::ranges::any_of(text, [](char byte) { return byte == '\x02' || byte == '\x03' || byte == '\n'; });
}

bool containsControlChars(const char* text) {
    return containsControlChars(readHostText(text));
}

bool containsControlChars(const uint8_t* text) {
    return containsControlChars(reinterpret_cast<const char*>(text));
}

}  // namespace morw::alg
