// The service that runs on one communication interface of an online device.
#pragma once

#include "stx/data/entity/entity.hpp"
#include "stx/data/type/services.hpp"

namespace morw::stx::data {

/// Answer of YiR and YkR, request of YiW.
class InterfaceServices final : public entity::Record<InterfaceServices> {
public:
    using Record::Record;

    /// `Printer` comes with the socket or the non-socket set, `Tunneling` and `Monitoring` with theirs.
    enum Kind : int32_t { None, Printer, WithoutParameters, Tunneling, Monitoring };

    static ptr create(type::Interface::ptr interface, int32_t serviceKind,
                      std::optional<type::ServiceParameters> serviceParameters);

    const type::Interface::ptr& interface() const { return interface_; }
    /// A `Kind`, but not checked.
    int32_t serviceKind() const { return serviceKind_; }
    const std::optional<type::ServiceParameters>& serviceParameters() const { return serviceParameters_; }

private:
    type::Interface::ptr interface_;
    int32_t serviceKind_ = 0;
    std::optional<type::ServiceParameters> serviceParameters_;
};

}  // namespace morw::stx::data
