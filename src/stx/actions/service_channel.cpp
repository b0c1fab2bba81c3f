#include "stx/actions/service_channel.hpp"

#include "stx/actions/virt/commands.hpp"

namespace morw::ecr {

stx::res::SystemConsts6::ptr ServiceChannel::YYR(const stx::req::SystemConsts6::ptr& request) {
    return stx::act::virt::YYR(transport_).run(request);
}

}  // namespace morw::ecr
