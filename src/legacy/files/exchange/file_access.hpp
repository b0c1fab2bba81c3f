// Opening, closing and moving the bytes of data-exchange files.
#pragma once

#include <span>
#include <string_view>

#include "morwick/legacy.hpp"

namespace morw::legacy {

/// Only the pair ends a line, on every platform.
inline constexpr std::string_view lineEnd = "\r\n";

/// The first character of a line tells its kind.
inline constexpr char dataMarker = '$';
inline constexpr char headerMarker = '#';
inline constexpr char commentMarker = ';';

enum class TransferDirection { Read = 0, Write = 1 };

/// The handle, or -1.
int OpenFileByMode(const char* path, MozliweTrybyOtwarciaPliku mode);
/// -1 on success, else the handle.
int CloseFileHandle(int handle);
/// A failure, usual on a file opened for reading, is of no account.
void CommitFile(int handle);
int DuplicateFileHandle(int handle);
bool RemoveFile(const char* path);

/// Each tells whether all the bytes moved.
bool ReadFileBytes(int handle, char& byte);
bool WriteText(int handle, std::string_view text);
bool WriteTextLine(int handle, std::string_view text);
bool TransferBlock(TransferDirection direction, int handle, std::span<char> block);

}  // namespace morw::legacy
