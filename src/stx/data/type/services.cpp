#include "stx/data/type/services.hpp"

namespace morw::stx::data::type {

using std::nullopt;

ServiceParameters::ServiceParameters(std::optional<MonitoringServiceParameters> monitoring,
                                     std::optional<NonSocketServiceParameters> nonSocket,
                                     std::optional<SocketServiceParameters> socket,
                                     std::optional<TunnelingServiceParameters> tunneling)
    : monitoring_(std::move(monitoring)),
      nonSocket_(std::move(nonSocket)),
      socket_(std::move(socket)),
      tunneling_(std::move(tunneling)) {}

ServiceParameters::ptr ServiceParameters::create() {
    return std::make_shared<ServiceParameters>(nullopt, nullopt, nullopt, nullopt);
}

ServiceParameters::ptr ServiceParameters::create(std::nullopt_t /*none*/) {
    return create();
}

ServiceParameters::ptr ServiceParameters::create(const MonitoringServiceParameters& set) {
    return std::make_shared<ServiceParameters>(set, nullopt, nullopt, nullopt);
}

ServiceParameters::ptr ServiceParameters::create(const NonSocketServiceParameters& set) {
    return std::make_shared<ServiceParameters>(nullopt, set, nullopt, nullopt);
}

ServiceParameters::ptr ServiceParameters::create(const SocketServiceParameters& set) {
    return std::make_shared<ServiceParameters>(nullopt, nullopt, set, nullopt);
}

ServiceParameters::ptr ServiceParameters::create(const TunnelingServiceParameters& set) {
    return std::make_shared<ServiceParameters>(nullopt, nullopt, nullopt, set);
}

}  // namespace morw::stx::data::type
