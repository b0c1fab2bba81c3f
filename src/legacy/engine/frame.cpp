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

bool isDecimalSeparator(char c) {
    return c == '.' || c == ',';
}

std::optional<uint32_t> readUnsigned(std::string_view text) {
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

void TFraMeString::Clear() {
    setFound(*this, "");
}

bool TFraMeString::ParseUnsigned(uint32_t defaultValue, bool allowEmpty) {
    const std::optional<uint32_t> number = text.empty() && allowEmpty ? defaultValue : readUnsigned(text);
    value = number.value_or(value);
    return number.has_value();
}

bool TFraMeString::ParseUnsignedInRange(uint32_t min, uint32_t max, uint32_t defaultValue, bool allowEmpty) {
    return ParseUnsigned(defaultValue, allowEmpty) && min <= value && value <= max;
}

bool TFraMeString::ParseAmount(AmountForm separatorForm, AmountForm outputForm) {
    constexpr size_t shortestDigits = 1 + amountDecimals;
    TFraMeString amount = *this;
    std::string& digits = amount.text;
    amount.Trim();
    amount.StripLeadingZeros();

    if (separatorForm == AmountForm::WithSeparator) {
        if (digits.size() <= shortestDigits || !isDecimalSeparator(digits[digits.size() - shortestDigits])) {
            return false;
        }
        digits.erase(digits.size() - shortestDigits, 1);
    } else if (separatorForm != AmountForm::Hundredths) {
        return false;
    }
    if (!amount.ParseUnsigned(0, false)) {
        return false;
    }

    if (outputForm == AmountForm::Hundredths) {
        amount.StripLeadingZeros();
    } else if (outputForm == AmountForm::WithSeparator) {
        if (digits.size() < shortestDigits) {
            digits.insert(0, shortestDigits - digits.size(), '0');
        }
        digits.insert(digits.size() - amountDecimals, 1, '.');
    } else {
        return false;
    }
    *this = std::move(amount);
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
    std::string_view found = "";
    uint32_t count = 0;
    for (TextSplitter parts(text, separator); const auto part = parts.next();) {
        if (part->starts_with(tag) && ++count == occurrence) {
            found = part->substr(1);
        }
    }
    setFound(out, found);
    if (count != expectedCount || count < occurrence) {
        storeError(MORWICK_E_BAD_ANSWER);
        return false;
    }
    return true;
}

void TFraMeString::StripLeadingZeros() {
    size_t zeros = 0;
    for (; zeros + 1 < text.size() && text[zeros] == '0'; ++zeros) {
        if (isDecimalSeparator(text[zeros + 1])) {
            text[zeros + 1] = '.';
            break;
        }
    }
    text.erase(0, zeros);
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
