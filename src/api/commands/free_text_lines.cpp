#include "api/commands/free_text_lines.hpp"

#include <algorithm>
#include <charconv>
#include <string>

#include "api/commands/destination_field.hpp"
#include "api/commands/text_command.hpp"
#include "runtime/text.hpp"

namespace morw::api {
namespace {

// The layout of a line record.
constexpr size_t codeOffset = 2;
constexpr size_t codeLength = 2;
constexpr size_t textOffset = codeOffset + codeLength;

constexpr uint32_t fieldFCode = 1;
constexpr uint32_t fieldECode = 90;

struct StyledCode {
    uint32_t code;
    int32_t style;
    int32_t flag;
};

constexpr StyledCode styledCodes[] = {{10, 0, 1}, {20, 2, 1}, {30, 1, 1}, {40, 3, 1},
                                      {50, 0, 0}, {60, 2, 0}, {70, 1, 0}, {80, 3, 0}};

/// The digits after any blanks; 0 when there are none.
uint32_t lineCodeOf(std::string_view record) {
    const std::string digits = alg::trimLeft(record.substr(codeOffset, codeLength));
    uint32_t code = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), code);
    return code;
}

/// The style travels as the tag letter of the text.
Field styledField(char tag, StyledText styled) {
    const auto styleTag = static_cast<char>('A' + static_cast<uint8_t>(styled.style));
    require(styleTag != legacy::noTag && !legacy::isFrameControl(styleTag), MORWICK_E_SELECTOR);
    return subGroup(tag, {field(styleTag, styled.text)});
}

void sendLine(Morwick& facade, Fields members) {
    TextCommand("RNP", {group('N', members), nonFiscalDestination(facade)}).exchange(facade, OnFailure::Record);
}

}  // namespace

void addNonFiscalPrintoutLineSTX(Morwick& facade, const FreeTextLine& line) {
    require(requestRoad() != Road::ByteCommands, MORWICK_E_NOT_ON_THIS_MODEL);
    requirePointers(line.first.text);
    sendLine(facade, {styledField('A', line.first),
                      line.second.text != nullptr ? styledField('B', line.second) : field('C', line.layout),
                      field('D', line.flag)});
}

void sendNonFiscalLineFieldFSTX(Morwick& facade, std::string_view text) {
    sendLine(facade, {field('F', text)});
}

void sendNonFiscalLineFieldESTX(Morwick& facade, std::string_view text) {
    sendLine(facade, {field('E', text)});
}

void nonFiscalPrintoutLineSTX(Morwick& facade, std::string_view record) {
    require(record.size() >= textOffset, MORWICK_E_PARAMETER);
    const uint32_t code = lineCodeOf(record);
    const std::string text(record.substr(textOffset));
    if (code == fieldFCode) {
        return sendNonFiscalLineFieldFSTX(facade, text);
    }
    if (code == fieldECode) {
        return sendNonFiscalLineFieldESTX(facade, text);
    }
    const auto* const styled = std::ranges::find(styledCodes, code, &StyledCode::code);
    require(styled != std::end(styledCodes), MORWICK_E_PARAMETER);
    addNonFiscalPrintoutLineSTX(facade, {.first = {text.c_str(), styled->style}, .flag = styled->flag});
}

void nonFiscalPrintoutEndSTX(Morwick& facade) {
    const TextCommand end("RNP", {field('M'), nonFiscalDestination(facade)});
    facade.printoutSettings().clearForOnePrint();
    end.exchange(facade, OnFailure::Record);
}

}  // namespace morw::api
