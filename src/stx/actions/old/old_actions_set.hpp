// The command set of the devices that came before the online ones.
#pragma once

#include "stx/actions/default/default_actions_set.hpp"

namespace morw::stx::act {

/// Adds journal printouts, the taxi receipt and the status number.
class OldEcrActionsSet : public DefaultActionsSet {
public:
    using DefaultActionsSet::DefaultActionsSet;
    using DefaultActionsSet::LOR;

    res::EmptyResponse::ptr DPC(const req::PrintoutsRange::ptr& request) const override;
    res::EmptyResponse::ptr LOR(const req::TaxiReceipt::ptr& request) const override;
    entity::Integer::ptr LPC() const override;
};

}  // namespace morw::stx::act
