// The path of a file, and the conversions between paths and the host's narrow texts.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace morw {

/// On Windows a path is a wide text, and narrow texts are in the process's ANSI code page.
class File {
public:
    File() = default;
    explicit File(std::string_view path) : path_(fromText(path)) {}
    /// The name always lands under `directory`, even when it begins with a separator.
    File(std::filesystem::path directory, std::string_view name);

    /// The path as a narrow text.
    std::string path() const;
    /// The path as the file system takes it.
    const std::filesystem::path& native() const { return path_; }
    std::filesystem::path directory() const { return path_.parent_path(); }
    std::string fileName() const;

    static std::filesystem::path fromText(std::string_view text);
    static std::filesystem::path fromDirectoryName(const char* name);
    static std::wstring fromWideText(const wchar_t* characters, size_t count) { return {characters, count}; }

private:
    std::filesystem::path path_;
};

}  // namespace morw
