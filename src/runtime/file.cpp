#include "runtime/file.hpp"

#include <utility>

#include "platform/path_text.hpp"
#include "runtime/host_buffer.hpp"

namespace morw {

File::File(std::filesystem::path directory, std::string_view name) : path_(std::move(directory)) {
    const std::filesystem::path tail = fromText(name);
    // Joining a rooted name with "/" would throw the directory away.
    if (tail.has_root_path()) {
        path_ += tail;
    } else {
        path_ /= tail;
    }
}

std::string File::path() const {
    return platform::pathToText(path_);
}

std::string File::fileName() const {
    return platform::pathToText(path_.filename());
}

std::filesystem::path File::fromText(std::string_view text) {
    return platform::pathFromText(text);
}

std::filesystem::path File::fromDirectoryName(const char* name) {
    return fromText(readHostText(name));
}

}  // namespace morw
