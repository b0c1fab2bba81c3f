#include "legacy/engine/frame.hpp"

#include <charconv>
#include <optional>
#include <utility>

#include "legacy/engine/error_cells.hpp"
#include "legacy/engine/text_splitter.hpp"
#include "runtime/text.hpp"

namespace morw::legacy {
namespace {

constexpr size_t amountDecimals = 2;
/// The digits of an amount with a separator: one before it and the decimals.
constexpr size_t shortestAmount = 1 + amountDecimals;
constexpr char blank = ' ';

bool isDecimalSeparator(char c) {
    return c == '.' || c == ',';
}

void stripLeadingZeros(std::string& text) {
    size_t zeros = 0;
    for (; zeros + 1 < text.size() && text[zeros] == '0'; ++zeros) {
        if (isDecimalSeparator(text[zeros + 1])) {
            text[zeros + 1] = '.';
            break;
        }
    }
    text.erase(0, zeros);
}

std::string_view withoutBlanks(std::string_view text) {
    const size_t start = text.find_first_not_of(blank);
    return start == std::string_view::npos ? std::string_view()
                                           : text.substr(start, text.find_last_not_of(blank) + 1 - start);
}

/// The digits of an amount written in `form`, without the blanks around it, its leading zeros and its separator.
std::optional<std::string> amountDigits(std::string_view text, AmountForm form) {
    std::string digits(withoutBlanks(text));
    stripLeadingZeros(digits);
    if (form == AmountForm::WithSeparator) {
        if (digits.size() <= shortestAmount || !isDecimalSeparator(digits[digits.size() - shortestAmount])) {
            return std::nullopt;
        }
        digits.erase(digits.size() - shortestAmount, 1);
    } else if (form != AmountForm::Hundredths) {
        return std::nullopt;
    }
    return digits;
}

std::optional<uint32_t> amountValue(const std::optional<std::string>& digits) {
    return digits ? readUnsignedText(*digits) : std::nullopt;
}

/// The digits of an amount as `form` writes them.
std::optional<std::string> writtenAmount(std::string digits, AmountForm form) {
    if (form == AmountForm::Hundredths) {
        stripLeadingZeros(digits);
    } else if (form == AmountForm::WithSeparator) {
        if (digits.size() < shortestAmount) {
            digits.insert(0, shortestAmount - digits.size(), '0');
        }
        digits.insert(digits.size() - amountDecimals, 1, '.');
    } else {
        return std::nullopt;
    }
    return digits;
}

struct TaggedParts {
    /// The wanted part's text after its tag; no text when fewer parts begin with the tag.
    std::string_view found = "";
    /// How many parts begin with the tag.
    uint32_t count = 0;

    bool fit(uint32_t occurrence, uint32_t expectedCount) const {
        return count == expectedCount && count >= occurrence;
    }
};

TaggedParts scanTaggedParts(std::string_view text, char separator, char tag, uint32_t occurrence) {
    TaggedParts parts;
    for (TextSplitter splitter(text, separator); const auto part = splitter.next();) {
        if (part->starts_with(tag) && ++parts.count == occurrence) {
            parts.found = part->substr(1);
        }
    }
    return parts;
}

void setFound(TFraMeString& field, std::string_view found) {
    // `found` may lie in the field's own text.
    field.text.assign(found);
    field.id = noTag;
    field.value = 0;
    field.valid = true;
}

void appendField(std::string& joined, const TFraMeString& field, char separator) {
    if (field.id != noTag) {
        joined += field.id;
    }
    joined += field.text;
    if (field.id != noTag || !field.text.empty() || field.valid) {
        joined += separator;
    }
}

void setJoined(TFraMeString& dest, char tag, char separator, std::string joined) {
    dest.id = tag;
    dest.text = std::move(joined);
    dest.StripTrailingChar(separator);
}

}  // namespace

std::optional<uint32_t> readUnsignedText(std::string_view text) {
    const size_t start = text.find_first_not_of(alg::whiteSpace);
    if (start == std::string_view::npos) {
        return std::nullopt;
    }
    text = text.substr(start, text.find_last_not_of(alg::whiteSpace) + 1 - start);

    const bool negative = text.front() == '-';
    if (negative || text.front() == '+') {
        text.remove_prefix(1);
    }
    uint32_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return negative ? 0 - magnitude : magnitude;
}

std::optional<uint32_t> readAmountText(std::string_view text) {
    return amountValue(amountDigits(text, AmountForm::WithSeparator));
}

std::optional<std::string_view> findTaggedPart(std::string_view text, char separator, char tag, uint32_t occurrence,
                                               uint32_t expectedCount) {
    const TaggedParts parts = scanTaggedParts(text, separator, tag, occurrence);
    return parts.fit(occurrence, expectedCount) ? std::optional(parts.found) : std::nullopt;
}

void TFraMeString::Clear() {
    setFound(*this, "");
}

bool TFraMeString::ParseUnsigned(uint32_t defaultValue, bool allowEmpty) {
    const std::optional<uint32_t> number = text.empty() && allowEmpty ? defaultValue : readUnsignedText(text);
    value = number.value_or(value);
    return number.has_value();
}

bool TFraMeString::ParseUnsignedInRange(uint32_t min, uint32_t max, uint32_t defaultValue, bool allowEmpty) {
    return ParseUnsigned(defaultValue, allowEmpty) && min <= value && value <= max;
}

bool TFraMeString::ParseAmount(AmountForm separatorForm, AmountForm outputForm) {
    std::optional<std::string> digits = amountDigits(text, separatorForm);
    const std::optional<uint32_t> number = amountValue(digits);
    std::optional<std::string> written = number ? writtenAmount(std::move(*digits), outputForm) : std::nullopt;
    if (!written) {
        return false;
    }
    text = std::move(*written);
    value = *number;
    return true;
}

size_t TFraMeString::GetField(uint32_t n, TFraMeString& out) const {
    TextSplitter fields(text, GS);
    std::optional<std::string_view> field = "";
    for (uint32_t taken = 0; taken < n && field; ++taken) {
        field = fields.next();
    }
    setFound(out, field.value_or(""));
    return fields.partEnd();
}

bool TFraMeString::GetTaggedPart(char separator, char tag, uint32_t occurrence, uint32_t expectedCount,
                                 TFraMeString& out) const {
    const TaggedParts parts = scanTaggedParts(text, separator, tag, occurrence);
    const bool fit = parts.fit(occurrence, expectedCount);
    setFound(out, parts.found);
    if (!fit) {
        storeError(MORWICK_E_BAD_ANSWER);
    }
    return fit;
}

void TFraMeString::StripLeadingZeros() {
    stripLeadingZeros(text);
}

void TFraMeString::StripLeadingChar(char c) {
    if (c == '0') {
        StripLeadingZeros();
    } else {
        text.erase(0, text.find_first_not_of(c));
    }
}

void TFraMeString::StripTrailingChar(char c) {
    text.erase(text.find_last_not_of(c) + 1);
}

void TFraMeString::StripChar(char c) {
    StripLeadingChar(c);
    StripTrailingChar(c);
}

void InitFrame(TFraMe& frame) {
    TFraMe::Header& header = frame.header;
    header.command_id.value = NextFrameSequence();
    header.receiver_status.text.clear();
    header.frame_no.value = 1;
    header.max_frame_no.value = 1;
    header.data_transformation.text.clear();
    header.direction.text.clear();
    header.sender.text.clear();
}

bool SetFrameField(std::string_view text, char id, TFraMeString& field) {
    field.id = id;
    field.text = text;
    field.valid = true;
    return field.ParseUnsigned(0, false);
}

void JoinFrameFields(TFraMeString& dest, char tag, char separator, std::span<const TFraMeString> fields) {
    std::string joined;
    for (const TFraMeString& field : fields) {
        appendField(joined, field, separator);
    }
    setJoined(dest, tag, separator, std::move(joined));
}

void JoinFrameFields(TFraMeString& dest, char tag, char separator, std::initializer_list<const TFraMeString*> fields) {
    std::string joined;
    for (const TFraMeString* field : fields) {
        appendField(joined, *field, separator);
    }
    setJoined(dest, tag, separator, std::move(joined));
}

void resetFrames() {
    LegacyCommandField = LegacyParamField = {};
    LegacyRequestFrame = LegacyAnswerFrame = {};
    FrameSequence = 0;
}

}  // namespace morw::legacy
