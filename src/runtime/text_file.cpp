#include "runtime/text_file.hpp"

#include <fstream>

#include "platform/process.hpp"

namespace morw {
namespace {

namespace fs = std::filesystem;

constexpr auto withoutEmptying = std::ios::in | std::ios::out;

bool overwriteInPlace(const fs::path& file, std::string_view text) {
    std::ofstream stream(file, withoutEmptying);
    const std::streamoff size = (stream << text).flush().tellp();
    stream.close();
    if (!stream) {
        return false;
    }
    std::error_code error;
    fs::resize_file(file, static_cast<uintmax_t>(size), error);
    return !error;
}

bool replaceThroughTemporary(const fs::path& file, std::string_view text, fs::perms permissions) {
    fs::path temporary = file;
    temporary += '.' + std::to_string(platform::processId()) + ".tmp";
    std::ofstream stream(temporary);
    if (!stream) {
        return overwriteInPlace(file, text);
    }
    std::error_code error;
    if (permissions != fs::perms::unknown) {
        fs::permissions(temporary, permissions, error);
    }
    stream << text;
    stream.close();
    if (stream) {
        fs::rename(temporary, file, error);
        if (!error) {
            return true;
        }
    }
    fs::remove(temporary, error);
    return false;
}

}  // namespace

std::vector<std::string> readLines(const fs::path& file) {
    std::vector<std::string> lines;
    std::ifstream stream(file, std::ios::binary);
    for (std::string line; std::getline(stream, line);) {
        if (line.ends_with('\r')) {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

bool replaceText(const fs::path& file, std::string_view text) {
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (!fs::exists(status)) {
        return file.has_filename() && replaceThroughTemporary(file, text, fs::perms::unknown);
    }
    // A rename would replace even a write-protected file, so opening it for writing must succeed first.
    if (!fs::is_regular_file(status) || !std::ofstream(file, withoutEmptying)) {
        return false;
    }
    // Behind a symbolic link it is the target that is replaced, so the link stays.
    const fs::path target = fs::canonical(file, error);
    return replaceThroughTemporary(error ? file : target, text, status.permissions());
}

}  // namespace morw
