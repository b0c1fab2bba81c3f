// The writer of request frames.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "online_driver/protocol/text_encoding.hpp"
#include "online_driver/record_fields.hpp"

namespace quorel {

/// A text on its way from the host's record into a frame.
struct HostText {
    /// ESC would end the frame and CR would shift the later fields, so they go out as blanks unless kept.
    enum class Keep { Nothing, CarriageReturns, Everything };

    template <size_t width>
    HostText(const char (&field)[width]) : bytes(fieldText(field)) {}
    HostText(std::string_view text, Keep kept = Keep::Nothing) : bytes(text), keep(kept) {}

    std::string_view bytes;
    Keep keep = Keep::Nothing;
    bool converted = true;
};

/// Marks a text that is sent without the conversion to the printer's character set.
inline HostText unchanged(HostText text) {
    text.converted = false;
    return text;
}

/// Marks a parameter that is written as an amount.
struct AmountParameter {
    int32_t hundredths;
};

/// As the last parameter, leaves a semicolon before the mnemonic.
constexpr std::string_view emptyParameter;

/// One request, built by chaining: `beginFrame`, parameters, the mnemonic, fields, `endFrame`.
///
/// The operations with plural names take any mix of single fields and arrays of fields, and write each field's
/// separator or terminator. The `append` operations write just the value.
class CommandFrame {
public:
    /// Empties the frame and opens it. Its texts will be read in `textMode`.
    CommandFrame& beginFrame(TextMode textMode);
    CommandFrame& endFrame();
    CommandFrame& endFrameWithChecksum() { return appendChecksum().endFrame(); }

    /// Numbers, texts or amounts, joined by semicolons, also across calls.
    CommandFrame& parameters(const auto&... fields) {
        return each([this](const auto& field) { separateParameter().appendParameter(field); }, fields...);
    }

    CommandFrame& mnemonic(std::string_view name) { return appendString(name); }

    /// Texts, each closed by CR.
    CommandFrame& texts(const auto&... fields) {
        return each([this](HostText text) { appendText(text).appendCR(); }, fields...);
    }

    /// Texts, each closed by CR. An empty one is left out, so the later ones move up.
    CommandFrame& optionalTexts(const auto&... fields) {
        return each([this](HostText text) { appendOptionalText(text); }, fields...);
    }

    /// Texts, each closed by a slash.
    CommandFrame& slashTexts(const auto&... fields) {
        return each([this](HostText text) { appendText(text).appendSlash(); }, fields...);
    }

    /// Whole numbers, each closed by a slash.
    CommandFrame& numbers(const auto&... fields) {
        return each([this](int64_t number) { appendInt64(number).appendSlash(); }, fields...);
    }

    /// Sizes and offsets, each closed by a slash.
    CommandFrame& sizes(const auto&... fields) {
        return each([this](uint64_t size) { appendUnsigned(size).appendSlash(); }, fields...);
    }

    /// Amounts in hundredths, each closed by a slash.
    CommandFrame& amounts(const auto&... fields) {
        return each([this](int64_t amount) { appendAmount(amount).appendSlash(); }, fields...);
    }

    CommandFrame& appendUnsigned(uint64_t value);
    CommandFrame& appendInt(int32_t value) { return appendInt64(value); }
    CommandFrame& appendInt64(int64_t value);
    /// 150 gives "1.50", 100 gives "1".
    CommandFrame& appendAmount(int64_t hundredths);
    CommandFrame& appendAmount32(int32_t hundredths) { return appendAmount(hundredths); }
    /// Eight implied decimals: 250000000 gives "2.50000000", 100000000 gives "1".
    CommandFrame& appendQuantity(int64_t quantity);
    CommandFrame& appendText(HostText text);
    /// For the driver's own literals: nothing is converted or blanked.
    CommandFrame& appendString(std::string_view literal);
    CommandFrame& appendCR();
    CommandFrame& appendSlash();
    CommandFrame& appendChecksum();

    std::string_view bytes() const { return bytes_; }

private:
    CommandFrame& each(const auto& write, const auto&... fields) {
        (forEachField(fields, write), ...);
        return *this;
    }

    CommandFrame& separateParameter();
    void appendParameter(int32_t number) { appendInt(number); }
    void appendParameter(HostText text) { appendText(text); }
    void appendParameter(AmountParameter amount) { appendAmount32(amount.hundredths); }
    void appendOptionalText(HostText text);
    CommandFrame& appendFixedPoint(int64_t value, uint64_t unit);

    std::string bytes_;
    TextMode textMode_ = TextMode::Cp1250;
    bool hasParameters_ = false;
};

}  // namespace quorel
