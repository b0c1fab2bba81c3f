#include "api/facade/body.hpp"

#include <cstdarg>
#include <cstdio>
#include <stdexcept>

#include "runtime/text.hpp"

namespace morw::api {

std::string ownedText(const char* text) {
    if (text == nullptr) {
        throw std::logic_error("a text argument is null");
    }
    return text;
}

void requirePrintable(const char* text) {
    require(!alg::containsControlChars(text), MORWICK_E_UNPRINTABLE_TEXT);
}

void requireOpenReceipt() {
    if (!document.receiptOpen) {
        refuse(MORWICK_E_NO_RECEIPT);
    }
}

void requireNoReceipt() {
    if (document.receiptOpen) {
        refuse(MORWICK_E_RECEIPT_OPEN);
    }
}

void displayDebugInformation(Morwick& facade, const char* format, ...) {
    out::LoggerInterface& logger = *facade.logger();
    if (logger.level() < LogLevel::debug || (!debugMode && !logger.logToFile())) {
        return;
    }
    char text[1024];
    va_list values;
    va_start(values, format);
    std::vsnprintf(text, sizeof text, format, values);
    va_end(values);
    logger.debug(facade.logTime(), text, "void displayDebugInformation(morw::Morwick&, char*, ...)", "exit");
}

}  // namespace morw::api
