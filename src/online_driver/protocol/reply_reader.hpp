// One answer frame, taken apart field by field. No input or output happens here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorel {

/// The number at the start of `text`, after white space and a sign. Nothing when there is none or it is too large.
template <typename Number>
std::optional<Number> leadingNumber(std::string_view text, int base = 10);

/// The bytes of an answer and a read position that only moves forward. The texts that it hands out last until the next
/// `assign`. Neither the frame's end nor a correct checksum after the last terminator is ever handed out as a field.
class ReplyReader {
public:
    /// What an empty or missing field reads as.
    static constexpr int32_t missingNumber = -1;

    /// Takes the bytes as received and starts at the first.
    void assign(std::string text);

    std::string_view text() const { return text_; }
    /// False for an answer that the time-out cut off.
    bool isComplete() const;
    bool contains(std::string_view marker) const { return text_.find(marker, pos_) != std::string::npos; }

    /// Moves past the next `marker`; false, without moving, when there is none.
    bool skipPast(std::string_view marker);
    /// Moves to the end when nothing but the correct checksum is left.
    void skipLoneChecksum();

    /// The text up to the next CR, slash or semicolon.
    std::string_view nextField();
    /// The text up to the next CR.
    std::string_view nextLine();
    /// The text up to the next `marker`; empty, without moving, when there is none.
    std::string_view textUpTo(std::string_view marker);
    /// The next `count` characters, or as many as there are.
    std::string_view nextCharacters(size_t count);

    /// The next field as a number; nothing when it is not one or is too large.
    std::optional<int32_t> nextInt();
    /// As `nextInt`, without the field's points: "12.34" gives 1234, but "12" gives 12.
    std::optional<int64_t> nextAmount();

private:
    std::string_view remainingFields() const;
    std::string_view nextUpToAny(std::string_view terminators);
    bool isChecksumAt(size_t position) const;

    std::string text_;
    size_t pos_ = 0;
    size_t fieldsEnd_ = 0;
};

}  // namespace quorel
