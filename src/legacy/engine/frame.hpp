// An STX text frame as nine text fields, and the operations that join fields and take them apart.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "legacy/engine/control_bytes.hpp"

namespace morw::legacy {

inline constexpr char noTag = 0;

/// How an amount is written: "12.50" (or "12,50" when it is read), or as the hundredths "1250".
enum class AmountForm { WithSeparator = 0, Hundredths = 1 };

// Readers of a field's text that only read. The operations of `TFraMeString` are built on them.

/// One decimal number of at most 32 bits. Blanks around it do not matter, and a negative number wraps, which is how
/// negative amounts travel.
std::optional<uint32_t> readUnsignedText(std::string_view text);
/// An amount with two decimals after a point or a comma, in hundredths; a negative amount wraps as well.
std::optional<uint32_t> readAmountText(std::string_view text);
/// The text after the tag of the `occurrence`-th part that begins with `tag`, the parts lying between `separator`s;
/// nothing unless exactly `expectedCount` parts begin so.
std::optional<std::string_view> findTaggedPart(std::string_view text, char separator, char tag, uint32_t occurrence = 1,
                                               uint32_t expectedCount = 1);

class TFraMeString {
public:
    /// The tag letter that is written before the text when fields are joined.
    char id = noTag;
    std::string text;
    /// The number that the last successful parse found; in the numbered fields of a request's header, the number that
    /// `encodeFrame` writes as the text, which it leaves empty for 1.
    uint32_t value = 0;
    /// Whether an empty field without a tag still takes a position when fields are joined.
    bool valid = false;

    /// Makes this an empty field that is valid.
    void Clear();
    void CopyTextTo(std::string& out) const { out = text; }

    /// Reads the text into `value` as `readUnsignedText` does. A failure changes nothing.
    bool ParseUnsigned(uint32_t defaultValue, bool allowEmpty);
    /// As `ParseUnsigned`; a number outside the range fails but is still stored.
    bool ParseUnsignedInRange(uint32_t min, uint32_t max, uint32_t defaultValue, bool allowEmpty);
    /// Reads an amount with two decimals into `value`, in hundredths, and rewrites the text in `outputForm`.
    /// A failure changes nothing.
    bool ParseAmount(AmountForm separatorForm = AmountForm::WithSeparator,
                     AmountForm outputForm = AmountForm::Hundredths);

    /// Gives `out` the n-th GS-separated field, counted from 1, or no text. Returns the position where reading stopped.
    size_t GetField(uint32_t n, TFraMeString& out) const;

    /// Gives `out` the text after the tag of the `occurrence`-th part that begins with `tag`. Unless exactly
    /// `expectedCount` parts begin so, it stores the bad-answer code and fails; `out` keeps what was found.
    /// `findTaggedPart` is the same lookup without the code.
    bool GetTaggedPart(char separator, char tag, uint32_t occurrence, uint32_t expectedCount, TFraMeString& out) const;
    bool GetTaggedPartGS(char tag, uint32_t occurrence, uint32_t expectedCount, TFraMeString& out) const {
        return GetTaggedPart(GS, tag, occurrence, expectedCount, out);
    }
    bool GetTaggedPartRS(char tag, uint32_t occurrence, uint32_t expectedCount, TFraMeString& out) const {
        return GetTaggedPart(RS, tag, occurrence, expectedCount, out);
    }
    bool GetTaggedPartUS(char tag, uint32_t occurrence, uint32_t expectedCount, TFraMeString& out) const {
        return GetTaggedPart(US, tag, occurrence, expectedCount, out);
    }

    /// Keeps a lone zero, and the zero before a decimal separator; that separator becomes a point.
    void StripLeadingZeros();
    void StripLeadingBlanks() { StripLeadingChar(' '); }
    void Trim() { StripChar(' '); }
    /// For '0' this is `StripLeadingZeros`.
    void StripLeadingChar(char c);
    void StripTrailingChar(char c);
    void StripChar(char c);
};

struct TFraMe {
    struct Header {
        /// Pairs an answer with its request.
        TFraMeString command_id;
        /// The receiver of a request; in an answer, how the device received the request.
        TFraMeString receiver_status;
        TFraMeString frame_no;
        TFraMeString max_frame_no;
        TFraMeString data_transformation;
        /// One letter, lower case in an answer.
        TFraMeString direction;
        TFraMeString sender;
    };

    Header header;
    /// The command mnemonic (in an answer: the error number) and the parameter groups, joined by GS.
    TFraMeString data;
    TFraMeString crc;
};

// The frames and fields in which commands are built and answers read. They keep their content between commands.
inline TFraMeString LegacyCommandField;
inline TFraMeString LegacyParamField;
inline TFraMe LegacyRequestFrame;
inline TFraMe LegacyAnswerFrame;

/// The command id of the latest request.
inline uint32_t FrameSequence = 0;

inline uint32_t NextFrameSequence() {
    return ++FrameSequence;
}
inline uint32_t CurrentFrameSequence() {
    return FrameSequence;
}

/// Gives `frame` the header of a new request, with the next command id. The data and the CRC are left alone.
void InitFrame(TFraMe& frame);

/// Sets tag and text and makes the field valid. Returns whether the text is a number; only then `value` changes.
bool SetFrameField(std::string_view text, char id, TFraMeString& field);

/// Gives `dest` the tag and, as its text, the tag letter and text of each field with `separator` between them.
/// A field that was never set is skipped; separators at the end are dropped.
void JoinFrameFields(TFraMeString& dest, char tag, char separator, std::span<const TFraMeString> fields);
void JoinFrameFields(TFraMeString& dest, char tag, char separator, std::initializer_list<const TFraMeString*> fields);

void JoinFrameFields(TFraMeString& dest, char tag, char separator, const std::same_as<TFraMeString> auto&... fields) {
    JoinFrameFields(dest, tag, separator, {&fields...});
}

void resetFrames();

}  // namespace morw::legacy
