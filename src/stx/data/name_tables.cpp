/*
 * Translates code page and protocol names to numbers and back, and bytes to text and back. An
 * unknown name yields a number without an error, but turning that number back into a name throws.
 */
#include "stx/data/name_tables.hpp"

#include "stx/link/exceptions.hpp"

namespace morw::stx::data {
namespace {

std::string nameOf(const NameTable& names, int32_t value, const char* valueName, const char* where) {
    // With three names, 0 to 2 pass. The test also guards the unchecked index below, where a
    // negative value would become a huge `size_t`.
    if (value < 0 || value >= unknownName) {
        throw ex::BadValue(valueName, value, where, "!validate(value)");
    }
    return std::string(names[static_cast<size_t>(value)]);
}

}  // namespace

std::string codePageName(int32_t value) {
    return nameOf(codePageNames, value, "codePage", "std::string morw::stx::data::codePageName(int)");
}

std::string protocolName(int32_t value) {
    return nameOf(protocolNames, value, "protocol", "std::string morw::stx::data::protocolName(int)");
}

int32_t codePageFromName(std::string_view name) {
    return codePageValues.valueOf(name);
}

int32_t protocolFromName(std::string_view name) {
    return protocolValues.valueOf(name);
}

std::string bufferToString(const Buffer& bytes) {
    return {bytes.begin(), bytes.end()};
}

Buffer stringToBuffer(std::string_view text) {
    return {text.begin(), text.end()};
}

}  // namespace morw::stx::data
