#include "legacy/files/text_trimming.hpp"

#include "runtime/host_buffer.hpp"
#include "runtime/text.hpp"

namespace morw::legacy {

void TrimLeft(std::string& text, char character) {
    text.erase(0, text.find_first_not_of(character));
}

void TrimRight(std::string& text, char character) {
    const size_t last = text.find_last_not_of(character);
    text.resize(last == std::string::npos ? 0 : last + 1);
}

void TrimLeftBlanks(std::string& text) {
    TrimLeft(text, ' ');
}

void TrimRightBlanks(std::string& text) {
    TrimRight(text, ' ');
}

void TrimBlanks(std::string& text) {
    text = alg::trim(text);
}

void TrimBlanksInPlace(char* text) {
    HostBuffer(text).writeText(alg::trim(readHostText(text)));
}

bool StripSingleQuotes(std::string& text) {
    const std::string trimmed = alg::trim(text);
    if (trimmed.size() <= 2 || !trimmed.starts_with('\'') || !trimmed.ends_with('\'')) {
        return false;
    }
    text = trimmed.substr(1, trimmed.size() - 2);
    return true;
}

bool StripSingleQuotesInPlace(char* text) {
    std::string stripped(readHostText(text));
    return StripSingleQuotes(stripped) && HostBuffer(text).writeText(stripped);
}

}  // namespace morw::legacy
