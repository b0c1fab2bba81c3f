#include <stdexcept>

#include "fuzz/morwick/targets.hpp"
#include "stx/link/data_parser.hpp"
#include "stx/link/exceptions.hpp"

namespace fuzz {

using morw::stx::frame::DataParser;

namespace {

/// One lookup of each kind that the commands' parsers make, with the keys that the input chooses.
void lookUp(DataParser& parser, InputReader& choices) {
    const char group = static_cast<char>(choices.byte());
    const char record = static_cast<char>(choices.byte());
    const char unit = static_cast<char>(choices.byte());
    switch (choices.byte() % 12) {
        case 0:
            parser.groupInt(group);
            break;
        case 1:
            parser.recordInt(group, record);
            break;
        case 2:
            parser.unitInt(group, record, unit);
            break;
        case 3:
            parser.groupByte(group);
            break;
        case 4:
            parser.recordDecimalByte(group, record);
            break;
        case 5:
            parser.unitDecimalByte(group, record, unit);
            break;
        case 6:
            parser.unitByte(group, record, unit);
            break;
        case 7:
            parser.groupString(group);
            break;
        case 8:
            parser.recordString(group, record);
            break;
        case 9:
            parser.unitBytes(group, record, unit);
            break;
        case 10:
            parser.hasUnit(group, record, unit);
            break;
        default:
            parser.groupBytes(group);
            break;
    }
}

}  // namespace

void dataSection(Input input) {
    InputReader choices(input.first(std::min<size_t>(input.size(), 25)));
    const Input data = input.subspan(std::min<size_t>(input.size(), 25));
    const morw::stx::Buffer section(data.begin(), data.end());

    using morw::stx::frame::SignalEmpty;
    using morw::stx::frame::SignalLack;
    const uint8_t policies = choices.byte();
    DataParser parser(section, SignalLack{policies & 1}, SignalEmpty{(policies >> 1) & 1});
    for (int lookup = 0; lookup < 6; ++lookup) {
        try {
            lookUp(parser, choices);
        } catch (const morw::ex::Generic&) {
        } catch (const std::logic_error&) {  // the number readers' own
        }
    }
}

}  // namespace fuzz
