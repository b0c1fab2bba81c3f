#include "stx/data/dynamic_limits.hpp"

#include <array>

#include "stx/data/limits_channel.hpp"

namespace morw::stx::data {
namespace {

constexpr DataDesc headerConstantsGroup = 'J';

// In the order of Limits::HeaderLimit.
constexpr std::array headerConstants{
    &res::SystemConsts6::headerNameLineNoMaxVal, &res::SystemConsts6::headerNameLineTotalMaxLen,
    &res::SystemConsts6::headerStreetMaxLen,     &res::SystemConsts6::headerHouseNoMaxLen,
    &res::SystemConsts6::headerPlaceNoMaxLen,    &res::SystemConsts6::headerPostalCodeMaxLen,
    &res::SystemConsts6::headerLocationMaxLen,   &res::SystemConsts6::headerPostOfficeMaxLen,
};

}  // namespace

res::SystemConsts6::ptr DynamicLimits::systemConsts6() const {
    if (!constants_ && channel_ != nullptr) {
        constants_ = channel_->YYR(req::SystemConsts6::create(headerConstantsGroup));
    }
    return constants_;
}

uint32_t DynamicLimits::headerLimit(HeaderLimit limit) const {
    const auto constants = systemConsts6();
    if (!constants) {
        refuse(limit);
    }
    const auto getter = headerConstants.at(static_cast<size_t>(limit));
    return static_cast<uint32_t>(((*constants).*getter)()->value());
}

}  // namespace morw::stx::data
