#include "api/facade/sys.hpp"

namespace morw::env {

void SysInterface::createDirectories(const std::filesystem::path& path) {
    std::filesystem::create_directories(path);
}

bool SysInterface::isDirectory(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::is_directory(path, ignored);
}

void lin::Sys::link(const File& target, const File& linkPath) {
    std::error_code ignored;
    std::filesystem::remove(linkPath.native(), ignored);
    std::filesystem::create_symlink(target.native(), linkPath.native(), ignored);
}

}  // namespace morw::env
