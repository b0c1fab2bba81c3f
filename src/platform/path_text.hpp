// Paths from and to the host's narrow texts: in the process's ANSI code page on Windows, plain bytes elsewhere.
// std::filesystem's own conversion takes narrow texts for UTF-8 on Windows, and throws on those that are not.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

std::filesystem::path pathFromText(std::string_view text);
std::string pathToText(const std::filesystem::path& path);

}  // namespace platform
