#include "legacy/files/exchange/file_access.hpp"

#include "platform/file_handle.hpp"

namespace file = platform::file;

namespace morw::legacy {

int OpenFileByMode(const char* path, MozliweTrybyOtwarciaPliku mode) {
    if (path == nullptr) {
        return file::noHandle;
    }
    switch (mode) {
        case MORWICK_FILE_WRITE:
            return file::open(path, file::Access::Replace);
        case MORWICK_FILE_APPEND:
            return file::open(path, file::Access::Append);
        case MORWICK_FILE_READ_WRITE:
            return file::open(path, file::Access::ReadWrite);
        default:
            return file::open(path, file::Access::Read);
    }
}

int CloseFileHandle(int handle) {
    return file::close(handle) ? file::noHandle : handle;
}

void CommitFile(int handle) {
    if (handle != file::noHandle) {
        file::commit(handle);
    }
}

int DuplicateFileHandle(int handle) {
    return file::duplicate(handle);
}

bool RemoveFile(const char* path) {
    return path != nullptr && file::remove(path);
}

bool ReadFileBytes(int handle, char& byte) {
    return TransferBlock(TransferDirection::Read, handle, {&byte, 1});
}

bool WriteText(int handle, std::string_view text) {
    return file::write(handle, text) == text.size();
}

bool WriteTextLine(int handle, std::string_view text) {
    return WriteText(handle, std::string(text).append(lineEnd));
}

bool TransferBlock(TransferDirection direction, int handle, std::span<char> block) {
    if (direction == TransferDirection::Read) {
        return file::read(handle, block) == block.size();
    }
    return direction == TransferDirection::Write && WriteText(handle, {block.data(), block.size()});
}

}  // namespace morw::legacy

bool OtwartoPlik(int* handle, const std::string& path, MozliweTrybyOtwarciaPliku mode) {
    if (handle == nullptr) {
        return false;
    }
    *handle = morw::legacy::OpenFileByMode(path.c_str(), mode);
    return *handle != file::noHandle;
}

int ZamknieciePliku(int* handle) {
    if (handle == nullptr) {
        return file::noHandle;
    }
    morw::legacy::CommitFile(*handle);
    return *handle = morw::legacy::CloseFileHandle(*handle);
}

int Moje_feof(int handle) {
    // A handle that is not open has neither, and so ends a host's reading loop.
    return file::position(handle) == file::length(handle) ? 1 : 0;
}
