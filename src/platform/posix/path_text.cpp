#include "platform/path_text.hpp"

namespace platform {

std::filesystem::path pathFromText(std::string_view text) {
    return text;
}

std::string pathToText(const std::filesystem::path& path) {
    return path.native();
}

}  // namespace platform
