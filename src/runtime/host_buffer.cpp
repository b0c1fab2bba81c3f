#include "runtime/host_buffer.hpp"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace morw {

std::string_view readHostText(const char* text, size_t width) {
    if (text == nullptr) {
        return {};
    }
    size_t length = 0;
    while (length < width && text[length] != '\0') {
        ++length;
    }
    return {text, length};
}

std::string requiredText(const char* text) {
    if (text == nullptr) {
        throw std::logic_error("basic_string: construction from null is not valid");
    }
    return text;
}

bool HostBuffer::writeText(std::string_view text) const {
    if (capacity_ == 0) {
        return false;
    }
    const size_t written = copy(text, capacity_ - 1);
    data_[written] = '\0';
    return written == text.size();
}

bool HostBuffer::writeBytes(std::string_view bytes) const {
    return copy(bytes, capacity_) == bytes.size();
}

bool HostBuffer::writeField(std::string_view text, char padding) const {
    const size_t written = copy(text, capacity_);
    std::fill_n(data_ + written, capacity_ - written, padding);
    return written == text.size();
}

size_t HostBuffer::copy(std::string_view bytes, size_t room) const {
    const size_t count = std::min(bytes.size(), room);
    if (count > 0) {
        std::memmove(data_, bytes.data(), count);
    }
    return count;
}

}  // namespace morw
