#include "platform/file_handle.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/system_calls.hpp"

namespace platform::file {
namespace {

int flagsOf(Access access) {
    switch (access) {
        case Access::Replace:
            return O_WRONLY | O_CREAT | O_TRUNC;
        case Access::Append:
            return O_WRONLY | O_CREAT | O_APPEND;
        case Access::ReadWrite:
            return O_RDWR | O_CREAT;
        default:
            return O_RDONLY;
    }
}

/// Carries on after a signal of the host has cut a transfer short.
template <typename Byte, typename Call>
size_t transfer(Call call, int handle, Byte* bytes, size_t count) {
    size_t moved = 0;
    while (moved < count) {
        const ssize_t step = call(handle, bytes + moved, count - moved);
        if (step > 0) {
            moved += static_cast<size_t>(step);
        } else if (step == 0 || errno != EINTR) {
            break;
        }
    }
    return moved;
}

}  // namespace

int open(const char* path, Access access) {
    constexpr mode_t readAndWrite = 0666;
    const int handle = ::open(path, flagsOf(access) | O_CLOEXEC, readAndWrite);
    struct stat status {};
    if (fstat(handle, &status) == 0 && S_ISDIR(status.st_mode)) {
        close(handle);
        return noHandle;
    }
    return handle;
}

int duplicate(int handle) {
    return fcntl(handle, F_DUPFD_CLOEXEC, 0);
}

bool close(int handle) {
    return ::close(handle) == 0;
}

bool commit(int handle) {
    const bool done = fsync(handle) == 0;
    if (done) {
        fileCommits.add();
    }
    return done;
}

size_t read(int handle, std::span<char> bytes) {
    return transfer(::read, handle, bytes.data(), bytes.size());
}

size_t write(int handle, std::string_view bytes) {
    return transfer(::write, handle, bytes.data(), bytes.size());
}

std::optional<int64_t> position(int handle) {
    const off_t offset = lseek(handle, 0, SEEK_CUR);
    return offset >= 0 ? std::optional<int64_t>(offset) : std::nullopt;
}

std::optional<int64_t> length(int handle) {
    struct stat status {};
    return fstat(handle, &status) == 0 ? std::optional<int64_t>(status.st_size) : std::nullopt;
}

bool seek(int handle, int64_t position) {
    return lseek(handle, position, SEEK_SET) >= 0;
}

bool remove(const char* path) {
    return unlink(path) == 0;
}

}  // namespace platform::file
