#include "stx/link/transport.hpp"

#include <algorithm>

#include "runtime/exceptions.hpp"

namespace morw::ecr {

void Transport::setEcrClass(EcrClass ecrClass, int32_t deviceType) {
    class_ = ecrClass;
    deviceType_ = deviceType;
}

EcrClass Transport::ecrClass() const {
    if (class_ == ecrNotConnected) {
        throw ex::NotConnected("virtual EcrClass morw::ecr::Transport::ecrClass() const", "");
    }
    return class_;
}

void Transport::disconnect() {
    if (client_) {
        client_->disconnect();
    }
}

EcrClass Transport::classOfDeviceType(uint32_t deviceType) {
    struct Device {
        uint32_t type;
        EcrClass ecrClass;
    };
    // Only the direct connection reads this table; identification over the engine's link has its own.
    static constexpr Device devices[] = {{172, 33}, {173, 30}, {175, 31}, {177, 35}, {178, 36}, {181, 37}};
    const auto* device = std::ranges::find(devices, deviceType, &Device::type);
    return device != std::end(devices) ? device->ecrClass : ecrNotSupported;
}

}  // namespace morw::ecr
