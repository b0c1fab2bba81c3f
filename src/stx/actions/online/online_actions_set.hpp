// The command set of the online cash registers.
#pragma once

#include "stx/actions/default/default_actions_set.hpp"

namespace morw::stx::act {

/// Adds what the old devices add, the memory readout and the services of the communication interfaces.
class OnlineEcrActionsSet : public DefaultActionsSet {
public:
    using DefaultActionsSet::DefaultActionsSet;
    using DefaultActionsSet::LOR;

    res::EmptyResponse::ptr DPC(const req::PrintoutsRange::ptr& request) const override;
    res::EmptyResponse::ptr LOR(const req::TaxiReceipt::ptr& request) const override;
    entity::Integer::ptr LPC() const override;
    res::MemoryInformation::ptr VRA(const req::Integer::ptr& request) const override;
    res::MemoryDump::ptr VRM(const req::MemoryDump::ptr& request) const override;
    data::InterfaceServices::ptr YkR(const type::Interface::ptr& request) const override;
    data::InterfaceServices::ptr YiR(const type::Interface::ptr& request) const override;
    res::EmptyResponse::ptr YiW(const data::InterfaceServices::ptr& request) const override;
};

}  // namespace morw::stx::act
