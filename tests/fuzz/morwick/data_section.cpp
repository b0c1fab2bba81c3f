/*
 * Runs up to six lookups against one parser of one data section. The first 25 bytes of the input
 * hold the choices: one for the parser's two policies, then four for each lookup. Whatever follows
 * is the section itself, so a short input gives an empty section and choices that read as 0.
 */
#include <iterator>
#include <stdexcept>

#include "fuzz/morwick/targets.hpp"
#include "stx/link/data_parser.hpp"
#include "stx/link/exceptions.hpp"

namespace fuzz {

using morw::stx::frame::DataParser;

namespace {

/// One lookup of each kind that the commands' parsers make, with a group, a record and a unit key.
using Lookup = void (*)(DataParser& parser, char group, char record, char unit);
// `lookUp` picks by position, so a new entry in the middle or a new length changes what the kept
// inputs do.
constexpr Lookup lookups[] = {
    [](DataParser& parser, char group, char, char) { parser.groupInt(group); },
    [](DataParser& parser, char group, char record, char) { parser.recordInt(group, record); },
    [](DataParser& parser, char group, char record, char unit) { parser.unitInt(group, record, unit); },
    [](DataParser& parser, char group, char, char) { parser.groupByte(group); },
    [](DataParser& parser, char group, char record, char) { parser.recordDecimalByte(group, record); },
    [](DataParser& parser, char group, char record, char unit) { parser.unitDecimalByte(group, record, unit); },
    [](DataParser& parser, char group, char record, char unit) { parser.unitByte(group, record, unit); },
    [](DataParser& parser, char group, char, char) { parser.groupString(group); },
    [](DataParser& parser, char group, char record, char) { parser.recordString(group, record); },
    [](DataParser& parser, char group, char record, char unit) { parser.unitBytes(group, record, unit); },
    [](DataParser& parser, char group, char record, char unit) { parser.hasUnit(group, record, unit); },
    [](DataParser& parser, char group, char, char) { parser.groupBytes(group); },
};

void lookUp(DataParser& parser, InputReader& choices) {
    // One statement for each byte fixes the order of reading; inside one call's argument list it
    // would be unspecified.
    const auto group = static_cast<char>(choices.byte());
    const auto record = static_cast<char>(choices.byte());
    const auto unit = static_cast<char>(choices.byte());
    // The remainder keeps the index within the table: with twelve entries, 13 picks number 1,
    // `recordInt`.
    lookups[choices.byte() % std::size(lookups)](parser, group, record, unit);
}

}  // namespace

void dataSection(Input input) {
    InputReader choices(input.first(std::min<size_t>(input.size(), 25)));
    const Input data = input.subspan(std::min<size_t>(input.size(), 25));
    // Declared before the parser, so that it outlives it.
    const morw::stx::Buffer section(data.begin(), data.end());

    using morw::stx::frame::SignalEmpty;
    using morw::stx::frame::SignalLack;
    const uint8_t policies = choices.byte();
    DataParser parser(section, SignalLack{policies & 1}, SignalEmpty{(policies >> 1) & 1});
    for (int lookup = 0; lookup < 6; ++lookup) {
        // Inside the loop, so a refused lookup doesn't end the run. Its four bytes are already
        // taken, and the next lookup starts at its own.
        try {
            lookUp(parser, choices);
        } catch (const morw::ex::Generic&) {
        } catch (const std::logic_error&) {  // the number readers' own
        }
    }
}

}  // namespace fuzz
