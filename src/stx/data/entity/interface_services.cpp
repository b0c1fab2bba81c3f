/*
 * Bundles an interface, a service kind and optional parameters into one constant record, without
 * testing that kind and parameters agree.
 */
#include "stx/data/entity/interface_services.hpp"

namespace morw::stx::data {

InterfaceServices::ptr InterfaceServices::create(type::Interface::ptr interface, int32_t serviceKind,
                                                 std::optional<type::ServiceParameters> serviceParameters) {
    auto record = blank();
    // Moved in unchecked, so the caller has to supply a non-null pointer.
    record->interface_ = std::move(interface);
    record->serviceKind_ = serviceKind;
    record->serviceParameters_ = std::move(serviceParameters);
    return record;
}

}  // namespace morw::stx::data
