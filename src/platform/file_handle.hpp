// Files behind the C runtime's integer handles, which the data-exchange functions share with the host.
// Bytes pass untranslated. Every operation simply fails on a handle that is not open.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace platform::file {

inline constexpr int noHandle = -1;

enum class Access {
    Read,
    Replace,    ///< Write only; the file is created or emptied.
    Append,     ///< Write only, always at the end; the file is created.
    ReadWrite,  ///< The file is created.
};

/// `path` is a narrow text as the host gives it. A folder does not open. Gives `noHandle` on failure.
int open(const char* path, Access access);
int duplicate(int handle);
bool close(int handle);
/// Waits until what was written is on the disk; `fileCommits` counts those that succeed.
bool commit(int handle);

/// Both give the number of bytes moved: fewer than asked at the end of the file or after a failure.
size_t read(int handle, std::span<char> bytes);
size_t write(int handle, std::string_view bytes);

std::optional<int64_t> position(int handle);
std::optional<int64_t> length(int handle);
bool seek(int handle, int64_t position);

bool remove(const char* path);

}  // namespace platform::file
