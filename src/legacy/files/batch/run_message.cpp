#include "legacy/files/batch/run_message.hpp"

#include <functional>
#include <tuple>

#include "legacy/engine/error_table.hpp"
#include "legacy/engine/frame_exchange.hpp"
#include "legacy/files/batch/batch_run.hpp"
#include "legacy/files/exchange/data_file_state.hpp"
#include "legacy/files/exchange/line_fields.hpp"
#include "legacy/files/exchange/line_reader.hpp"
#include "legacy/files/numbers/number_forms.hpp"
#include "legacy/files/polish_letters.hpp"
#include "morwick/legacy.hpp"
#include "runtime/code_pages.hpp"
#include "runtime/text.hpp"

namespace morw::legacy {
namespace {

constexpr std::string_view placeholder = "%s";

/// The table is in UTF-8, the comment file and the device's texts in code page 1250; a message may mix them.
std::string tableText(uint32_t code) {
    return alg::narrowPolishUtf8(GetLegacyErrorText(static_cast<int32_t>(code)), alg::cp1250LetterMap);
}

/// Field 2 of the comment file's first line whose field 1 is the key; the table's text when there is no such file.
std::string explanationOf(uint32_t code, const std::function<bool(std::string_view)>& isKey) {
    if (batchRun.CommentFileName.empty()) {
        batchRun.CommentFileName = "KOMENT.TXT";
    }
    if (!OtwartoPlik(&CommentFileHandle, batchRun.CommentFileName, MORWICK_FILE_READ)) {
        return tableText(code);
    }
    std::string text;
    for (std::string line; ReadFileLine(CommentFileHandle, line) || LastLineWasEmpty;) {
        if (isKey(fieldOf(line, 1))) {
            text = fieldOf(line, 2);
            break;
        }
    }
    ZamknieciePliku(&CommentFileHandle);
    return text;
}

/// The comment file comes from outside, so its texts are never used as print formats.
std::string filledIn(std::string text, std::string_view detail) {
    const size_t place = text.find(placeholder);
    return place != std::string::npos ? text.replace(place, placeholder.size(), detail) : text;
}

std::string filledInOrReplaced(const std::string& text, const std::string& detail) {
    return text.find(placeholder) != std::string::npos ? filledIn(text, detail) : detail;
}

std::string joined(const std::string& message, const std::string& addition) {
    return message.empty() ? addition : message + ' ' + addition;
}

std::string withRemark(const std::string& message, const std::string& remark) {
    return remark.empty() ? message : joined(message, '(' + remark + ')');
}

/// Nothing when the exchange fails, except that a device whose memory is erased may still describe an error.
std::optional<int32_t> askCodePage() {
    TFraMe answer;
    if (!exchangeText(std::string("XHR") + GS + 'w', answer)) {
        return LegacyErrorByte == code::memoryErased ? std::optional<int32_t>(codePage::cp852) : std::nullopt;
    }
    TFraMeString group;
    TFraMeString name;
    if (answer.data.GetTaggedPartGS('w', 1, 1, group) && group.GetTaggedPartRS('A', 1, 1, name)) {
        if (name.text == "CP1250") {
            return codePage::cp1250;
        }
        if (name.text == "MAZOVIA") {
            return codePage::mazovia;
        }
    }
    return codePage::cp852;
}

std::string askDescription(uint32_t number) {
    storeError(MORWICK_OK);
    const std::optional<int32_t> codePage = askCodePage();
    storeError(MORWICK_OK);
    TFraMe answer;
    TFraMeString field;
    if (!codePage || !exchangeText(std::string("YER") + GS + 'T' + std::to_string(number), answer) ||
        !answer.data.GetTaggedPartGS('T', 1, 1, field) || !field.ParseUnsignedInRange(number, number, 0, false) ||
        !answer.data.GetTaggedPartGS('U', 1, 1, field)) {
        return {};
    }
    ConvertPolishText(field.text, *codePage, codePage::cp1250, LetterCase::Lower);
    return field.text;
}

/// The inquiry goes through the very cells that hold the run's result, so they are put back after it.
std::string deviceDescription() {
    const auto cells = std::make_tuple(LegacyErrorByte, LegacyExtendedError, LegacyErrorDetailText);
    std::string description = askDescription(LegacyExtendedError);
    std::tie(LegacyErrorByte, LegacyExtendedError, LegacyErrorDetailText) = cells;
    return description;
}

std::string withExtendedError(const std::string& message) {
    const std::string digits = extendedErrorDigits();
    const std::string text =
        explanationOf(LegacyExtendedError, [&](std::string_view key) { return alg::toUpper(key) == digits; });
    return withRemark(joined(message, digits), filledIn(text, LegacyErrorDetailText));
}

}  // namespace

std::string composeRunMessage() {
    const uint8_t result = LegacyErrorByte;
    const auto isResult = [result](std::string_view key) { return readNumber<uint8_t>(key) == result; };
    const std::string message = result == MORWICK_OK ? tableText(result) : explanationOf(result, isResult);
    const std::string number = std::to_string(LegacyExtendedError);
    switch (result) {
        case MORWICK_E_BAD_ANSWER:
            return withRemark(
                message, LegacyErrorDetailText.empty() && LegacyExtendedError != 0 ? number : LegacyErrorDetailText);
        case code::extendedError:
            return withExtendedError(message);
        case code::frameRefused:
        case code::receiptCancelled:
            return filledInOrReplaced(message, LegacyErrorDetailText);
        case code::stxDataError:
            return withRemark(filledInOrReplaced(message, number), deviceDescription());
        case code::temporaryFileError:
        case code::statusFileError:
            return filledIn(message, number);
        default:
            LegacyExtendedError = 0;
            LegacyErrorDetailText.clear();
            return message;
    }
}

std::string extendedErrorDigits() {
    std::string digits;
    return alg::assignFormatted(digits, "%04X", LegacyExtendedError);
}

}  // namespace morw::legacy
