// Bounded access to memory that the host owns: its C texts, its output buffers, fixed-width fields and integers.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

namespace morw {

/// The size of a host's text buffer, terminator included, wherever a function names no other.
inline constexpr size_t hostTextCapacity = 4096;

/// The host's C text, or a field of `width` bytes up to its first zero; nothing beyond `width` is read.
/// A null pointer reads as an empty text.
std::string_view readHostText(const char* text, size_t width = std::string_view::npos);

/// A C text that must be given: a null pointer throws `std::logic_error`.
std::string requiredText(const char* text);

/// Writes an integer output of the host. A null output takes nothing.
template <typename Integer>
void writeHostValue(Integer* output, std::type_identity_t<Integer> value) {
    if (output != nullptr) {
        *output = value;
    }
}

/// A buffer of the host and the number of bytes that may be written to it. A null buffer takes nothing.
///
/// Each writer cuts what does not fit and tells whether everything did. The source may lie in the buffer itself.
class HostBuffer {
public:
    explicit HostBuffer(void* data, size_t capacity = hostTextCapacity)
        : data_(static_cast<char*>(data)), capacity_(data != nullptr ? capacity : 0) {}

    /// The C text that the buffer holds.
    std::string_view text() const { return readHostText(data_, capacity_); }

    /// Writes the text and a terminating zero; the bytes after that stay as they are.
    bool writeText(std::string_view text) const;

    /// Writes the bytes and nothing after them.
    bool writeBytes(std::string_view bytes) const;

    /// Writes the text and fills the rest of the buffer with `padding`; a full field has no terminator.
    bool writeField(std::string_view text, char padding = '\0') const;

private:
    size_t copy(std::string_view bytes, size_t room) const;

    char* data_;
    size_t capacity_;
};

}  // namespace morw
