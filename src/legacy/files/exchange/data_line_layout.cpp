#include "legacy/files/exchange/data_line_layout.hpp"

#include <utility>

#include "legacy/engine/text_splitter.hpp"
#include "legacy/files/exchange/line_fields.hpp"
#include "legacy/files/text_layout.hpp"
#include "legacy/files/text_trimming.hpp"
#include "morwick/legacy.hpp"

namespace morw::legacy {

void NormalizeDecimalText(std::string& text, int32_t mode, size_t width) {
    TrimBlanks(text);
    MorwickULong digits = 0;
    unsigned char decimals = 0;
    if (PoprawnaLiczbaZmiennoprzecinkowa(text, &digits, &decimals, false) && decimals > 0) {
        text[text.size() - decimals - 1] = mode == spreadsheetMode ? ',' : '.';
    }
    if (mode != spreadsheetMode) {
        PadRight(text, width, ' ');
    }
}

void FormatDataLine(std::string& line, int32_t mode, std::initializer_list<size_t> widths) {
    std::string formatted;
    const size_t* width = widths.begin();
    for (TextSplitter fields(line, fieldSeparator); const auto field = fields.next();) {
        std::string text(*field);
        NormalizeDecimalText(text, mode, width != widths.end() && *width != noMoreWidths ? *width++ : 0);
        formatted.append(text).append(1, fieldSeparator);
    }
    formatted.pop_back();
    line = std::move(formatted);
}

}  // namespace morw::legacy
