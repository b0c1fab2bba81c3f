// The lines and the end of a free-text printout, as text frames. Each frame carries the printout's destination.
#pragma once

#include <cstdint>
#include <string_view>

#include "api/facade/facade.hpp"

namespace morw::api {

/// A text and the way it is printed. Styles count from 0.
struct StyledText {
    const char* text = nullptr;
    int32_t style = 0;
};

struct FreeTextLine {
    StyledText first;
    /// May be without a text.
    StyledText second;
    /// Sent only in place of a second text.
    int32_t layout = 0;
    int32_t flag = 0;
};

void addNonFiscalPrintoutLineSTX(Morwick& facade, const FreeTextLine& line);
void sendNonFiscalLineFieldFSTX(Morwick& facade, std::string_view text);
void sendNonFiscalLineFieldESTX(Morwick& facade, std::string_view text);

/// `record` is two characters that are not read, a line code of two digits, and the text. The code chooses among the
/// three operations above.
void nonFiscalPrintoutLineSTX(Morwick& facade, std::string_view record);

/// Also ends the one-print override, whatever the outcome.
void nonFiscalPrintoutEndSTX(Morwick& facade);

}  // namespace morw::api
