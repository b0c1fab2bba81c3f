#include "legacy/files/exchange/line_fields.hpp"

#include <algorithm>

#include "legacy/engine/text_splitter.hpp"
#include "legacy/files/exchange/data_file_state.hpp"
#include "legacy/files/exchange/file_access.hpp"
#include "runtime/text.hpp"

namespace morw::legacy {
namespace {

bool isStoredLine(std::string_view text, std::string_view storedWithMarker) {
    return storedWithMarker.size() == text.size() + 1 && alg::toUpper(storedWithMarker.substr(1)) == alg::toUpper(text);
}

/// The report of a failed run points at the field that was taken last from the line read last.
void rememberFieldNumber(std::string_view text, uint8_t number) {
    if (text.empty() || isRunFile(LastReadHandle, CommentFileHandle)) {
        return;
    }
    if (isStoredLine(text, LastInputLine)) {
        LastInputFieldNumber = number;
    } else if (isStoredLine(text, LastOtherLine)) {
        LastOtherFieldNumber = number;
    }
}

}  // namespace

std::string_view fieldOf(std::string_view text, size_t number, char separator) {
    TextSplitter fields(text, separator);
    std::string_view field;
    for (size_t taken = 0; taken < number; ++taken) {
        field = fields.nextOrEmpty();
    }
    return field;
}

bool GetTabSeparatedField(std::string_view text, size_t number, char separator, std::string& field) {
    field = std::string(fieldOf(text, number, separator));
    return !field.empty();
}

bool GetColonSeparatedField(std::string_view text, size_t number, std::string& field) {
    return GetTabSeparatedField(text, number, ':', field);
}

void NormalizeConfigLine(std::string& line) {
    constexpr std::string_view blanks = " \t";
    if (line.size() == 1 && line.front() != commentMarker) {
        return;
    }
    line.resize(std::min(line.find(commentMarker), line.size()));
    line.erase(0, line.find_first_not_of(blanks));
    line = alg::toLower(line.substr(0, line.find_last_not_of(blanks) + 1));
}

}  // namespace morw::legacy

using namespace morw::legacy;

bool NapisZawieraDana(const std::string& text, unsigned char number, std::string& field) {
    rememberFieldNumber(text, number);
    return GetTabSeparatedField(text, number, fieldSeparator, field);
}

bool NapisZawieraDanaLubPustyString(const std::string& text, unsigned char number, std::string& field) {
    const int fieldCount = IleZnakowOddzielajacychDaneZawieraNapis(text) + 1;
    return NapisZawieraDana(text, number, field) || number <= fieldCount;
}

int IleZnakowOddzielajacychDaneZawieraNapis(const std::string& text) {
    return static_cast<int>(std::ranges::count(text, fieldSeparator));
}
