/*
 * Counts the letters, digits and few signs that make a name distinctive, and compares the count
 * with what the connected model asks for. The name is padded first, and the count is taken from
 * the padded text.
 */
#include "api/core/article_name.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

#include "api/facade/body.hpp"
#include "runtime/code_pages.hpp"

namespace morw::api {
namespace {

constexpr size_t judgedLength = 28;
constexpr size_t paddedLength = 40;

constexpr ModelRule<int32_t> fewestSignificant[] = {{models::firstGeneration, 10}, {{4, 8}, 5}};

// Every name of a sale line is counted, so each byte is looked up once in a table.
constexpr auto significantBytes = [] {
    constexpr std::string_view plainCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789%,./\\";
    std::array<bool, 256> table{};
    for (const std::string_view set : {plainCharacters, alg::cp1250LetterMap, alg::cp852LetterMap}) {
        for (const char character : set) {
            table[static_cast<uint8_t>(character)] = true;
        }
    }
    return table;
}();

// The cast keeps bytes from 0x80 up inside the table: where char is signed, 0xB9 would otherwise
// index at -71 instead of 185.
bool isSignificant(char character) {
    return significantBytes[static_cast<uint8_t>(character)];
}

}  // namespace

int32_t pCharsInArticleName(Morwick& facade, const char* name) {
    const int32_t code = runBody(facade, "int32_t pCharsInArticleName(morw::Morwick&, const char*)", Gate::ClearByte,
                                 [&] { requirePointers(name); });
    if (code != MORWICK_OK) {
        return code;
    }
    return static_cast<int32_t>(std::ranges::count_if(readHostText(name, judgedLength), isSignificant));
}

int32_t appendArticleName(Morwick& facade, std::string& destination, std::string_view name) {
    destination = name;
    // The width is a minimum and cuts nothing: a name of 12 characters gets 28 blanks, one of 45
    // stays as it is.
    destination.resize(std::max(name.size(), paddedLength), ' ');
    // A model without a rule still needs one significant character, so a name of signs outside the
    // table is refused everywhere.
    const bool enough =
        pCharsInArticleName(facade, destination.c_str()) >= legacy::lookUp(fewestSignificant, modelCode()).value_or(1);
    return static_cast<int32_t>(facade.setError(enough ? MORWICK_OK : MORWICK_E_NAME_TOO_SHORT));
}

}  // namespace morw::api
