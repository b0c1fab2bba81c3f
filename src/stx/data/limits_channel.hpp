// What the limits need of the device. The service channel, which lives above the data model, implements it.
#pragma once

#include "stx/data/req/system.hpp"
#include "stx/data/res/header.hpp"
#include "stx/link/ecr_class.hpp"

namespace morw::stx::data {

class LimitsChannel {
public:
    virtual ~LimitsChannel() = default;

    /// The class of the connected device. Throws `NotConnected` when there is none.
    virtual EcrClass ecrClass() const = 0;

    /// Reads one group of system constants from the device.
    virtual res::SystemConsts6::ptr YYR(const req::SystemConsts6::ptr& request) = 0;
};

}  // namespace morw::stx::data
