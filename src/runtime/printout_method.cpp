#include "runtime/printout_method.hpp"

#include <algorithm>

namespace morw::alg {
namespace {

/// One choice in each of its spellings.
struct Destination {
    std::string_view name;
    int32_t method;
    int32_t code;
    std::optional<std::string_view> fieldText;
};

constexpr Destination deviceDefault{"DEFAULT", -1, PrintoutCode::viaDeviceSettings, std::nullopt};
constexpr Destination destinations[] = {
    {"INTERNAL", 0, PrintoutCode::internal, "1"},
    {"PAPER", 1, PrintoutCode::paper, "0"},
};

template <typename Key>
const Destination& destinationWith(Key Destination::*spelling, Key key) {
    const auto* found = std::ranges::find(destinations, key, spelling);
    return found != std::end(destinations) ? *found : deviceDefault;
}

}  // namespace

int32_t PrintoutMethod::fromText(std::string_view text) {
    return destinationWith(&Destination::name, text).method;
}

int32_t PrintoutMethod::toDeviceCode(int32_t method) {
    return destinationWith(&Destination::method, method).code;
}

int32_t PrintoutMethod::fromDeviceCode(int32_t code) {
    constexpr int32_t sameInBothNumberings[] = {93, 99};
    return std::ranges::count(sameInBothNumberings, code) > 0 ? code : destinationWith(&Destination::code, code).method;
}

std::optional<std::string_view> PrintoutMethod::fieldText(int32_t code) {
    return destinationWith(&Destination::code, code).fieldText;
}

int32_t PrintoutMethod::checked(int32_t code) {
    return destinationWith(&Destination::code, code).code;
}

}  // namespace morw::alg
