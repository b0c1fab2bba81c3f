// Walks the parts of a text between separators.
#pragma once

#include <optional>
#include <string_view>

namespace morw::legacy {

/// A text with n separators has n + 1 parts, so an empty text has one empty part.
class TextSplitter {
public:
    TextSplitter(std::string_view text, char separator) : text_(text), separator_(separator) {}

    /// The next part; nothing after the last.
    std::optional<std::string_view> next() {
        if (position_ > text_.size()) {
            return std::nullopt;
        }
        const std::string_view rest = text_.substr(position_);
        const std::string_view part = rest.substr(0, rest.find(separator_));
        position_ += part.size() + 1;
        return part;
    }

    /// The next part; empty after the last.
    std::string_view nextOrEmpty() { return next().value_or(std::string_view()); }

    /// Where the part that was taken last ends.
    size_t partEnd() const { return position_ == 0 ? 0 : position_ - 1; }

private:
    std::string_view text_;
    char separator_;
    size_t position_ = 0;
};

}  // namespace morw::legacy
