/*
 * Wraps the C runtime's file descriptor calls. Most of their failures of -1 become false, an empty
 * optional or a count of 0, while `open` and `duplicate` pass the -1 on as the handle. Reads and
 * writes may end short, so a caller that needs all its bytes has to compare the count.
 */
#include "platform/file_handle.hpp"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cstdio>

#include "platform/system_calls.hpp"

namespace platform::file {
namespace {

// The runtime returns its counts as an int, so a request above INT_MAX is cut to that and ends as
// a short transfer.
unsigned countOf(size_t size) {
    return static_cast<unsigned>(std::min<size_t>(size, INT_MAX));
}

std::optional<int64_t> unlessNegative(int64_t result) {
    return result >= 0 ? std::optional(result) : std::nullopt;
}

}  // namespace

// Each access but `Read` creates a missing file. `ReadWrite` keeps what is there, `Replace`
// empties it, and `Append` puts each write at the end.
int open(const char* path, Access access) {
    int flags = _O_BINARY | _O_RANDOM;
    if (access != Access::Read) {
        flags |= _O_CREAT | (access == Access::ReadWrite ? _O_RDWR : _O_WRONLY);
        flags |= (access == Access::Replace ? _O_TRUNC : 0) | (access == Access::Append ? _O_APPEND : 0);
    }
    return _open(path, flags, _S_IREAD | _S_IWRITE);
}

int duplicate(int handle) {
    return _dup(handle);
}

bool close(int handle) {
    return _close(handle) == 0;
}

bool commit(int handle) {
    const bool done = _commit(handle) == 0;
    if (done) {
        fileCommits.add();
    }
    return done;
}

size_t read(int handle, std::span<char> bytes) {
    // A failed read gives 0, just as the end of the file does.
    return static_cast<size_t>(std::max(_read(handle, bytes.data(), countOf(bytes.size())), 0));
}

size_t write(int handle, std::string_view bytes) {
    return static_cast<size_t>(std::max(_write(handle, bytes.data(), countOf(bytes.size())), 0));
}

std::optional<int64_t> position(int handle) {
    return unlessNegative(_telli64(handle));
}

std::optional<int64_t> length(int handle) {
    return unlessNegative(_filelengthi64(handle));
}

bool seek(int handle, int64_t position) {
    return _lseeki64(handle, position, SEEK_SET) >= 0;
}

bool remove(const char* path) {
    return _unlink(path) == 0;
}

}  // namespace platform::file
