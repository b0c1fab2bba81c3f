// The second, fixed way to the device, by which the limits are read whatever command set is installed.
#pragma once

#include "stx/actions/records.hpp"
#include "stx/data/limits_channel.hpp"
#include "stx/link/transport.hpp"

namespace morw::ecr {

class ServiceChannel : public stx::data::LimitsChannel {
public:
    /// The transport is not owned, and must be given before the channel is used.
    void setTransport(Transport* transport) { transport_ = transport; }
    Transport* transport() const { return transport_; }

    /// Told when the holder refreshes and resets its command set. This channel keeps nothing that would go stale.
    virtual void refresh() {}
    virtual void reset() {}

    EcrClass ecrClass() const override { return transport_->ecrClass(); }
    int32_t deviceType() const { return transport_->deviceType(); }

    /// Runs the command in the form of the virtual devices, which the online ones understand too.
    stx::res::SystemConsts6::ptr YYR(const stx::req::SystemConsts6::ptr& request) override;

private:
    Transport* transport_ = nullptr;
};

}  // namespace morw::ecr
