#include "stx/actions/old/commands.hpp"

namespace morw::stx::frame {
namespace {

/// The digits of the fare with a comma before the last two, so that 50 hundredths are ",50". A single digit has no
/// such form and goes out as any other price does.
std::string fareText(const type::Price& fare) {
    constexpr size_t decimals = 2;
    std::string digits = std::to_string(fare.amount());
    return digits.size() < decimals ? fare.toString() : digits.insert(digits.size() - decimals, 1, ',');
}

}  // namespace

void DPC_Builder::build(const Request& range) {
    using Kind = req::PrintoutsRange::Kind;
    writer().record('Y', 'C', range->parameter);
    writer().record('Y', 'D', range->parameter);
    switch (range->kind) {
        case Kind::FirstKindOfRange:
            writer().record('Z', 'F', range->from);
            writer().record('Z', 'G', range->to);
            break;
        case Kind::SecondKindOfRange:
            writer().record('Z', 'H', range->from);
            writer().record('Z', 'I', range->to);
            break;
        case Kind::WithoutRange:
            writer().record('Z', 'A');
            break;
        default:
            break;
    }
}

void old::LOR_Builder::build(const Request& ride) {
    writer().group('C', '1');
    writer().record('a', 'A', ride->registrationNumber()->value());
    writer().record('a', 'B', ride->amount()->toString());
    writer().record('a', 'C', ride->begin()->value());
    writer().record('a', 'D', ride->end()->value());
    writer().record('a', 'E', ride->distance()->toString());
    writer().record('d', 'A', fareText(*ride->price()));
    writer().record('d', 'B', ride->taxRateSymbol()->value());
}

}  // namespace morw::stx::frame
