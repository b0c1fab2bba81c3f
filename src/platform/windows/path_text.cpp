/*
 * Converts paths from and to the system's ANSI code page. Each direction makes room for the
 * longest result first, then cuts the text to the length that the system reports.
 */
#include "platform/path_text.hpp"

#include <windows.h>

namespace platform {

std::filesystem::path pathFromText(std::string_view text) {
    const int length = static_cast<int>(text.size());
    std::wstring wide(text.size(), L'\0');
    wide.resize(MultiByteToWideChar(CP_ACP, 0, text.data(), length, wide.data(), length));
    return wide;
}

std::string pathToText(const std::filesystem::path& path) {
    // Enough for UTF-8 as the code page too: a surrogate pair takes 4 bytes, with 6 reserved for
    // its two units.
    constexpr size_t mostBytesPerCharacter = 3;
    const std::wstring& wide = path.native();
    std::string text(wide.size() * mostBytesPerCharacter, '\0');
    text.resize(WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), text.data(),
                                    static_cast<int>(text.size()), nullptr, nullptr));
    return text;
}

}  // namespace platform
