// The device families whose header limits are read from the device.
#pragma once

#include "stx/data/limits.hpp"
#include "stx/data/res/header.hpp"

namespace morw::stx::data {

class LimitsChannel;

class DynamicLimits : public Limits {
public:
    /// The channel is not owned. Without one the fixed limits are answered and the header limits refused.
    explicit DynamicLimits(LimitsChannel* channel) : channel_(channel) {}

    LimitsChannel* serviceChannel() const { return channel_; }

    /// The device's header limits: read at the first need, then kept as long as this object, that is, for one
    /// connection. A read that fails throws and is tried again the next time. Null without a channel.
    res::SystemConsts6::ptr systemConsts6() const;

private:
    uint32_t headerLimit(HeaderLimit limit) const override;

    LimitsChannel* channel_;
    mutable res::SystemConsts6::ptr constants_;
};

class OnlineEcrLimits final : public DynamicLimits {
public:
    using DynamicLimits::DynamicLimits;
};

class VirtualEcrLimits final : public DynamicLimits {
public:
    using DynamicLimits::DynamicLimits;
};

}  // namespace morw::stx::data
