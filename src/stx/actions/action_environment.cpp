#include "stx/actions/action_environment.hpp"

namespace morw::stx::act {
namespace {

constinit ActionEnvironment* current = nullptr;

}  // namespace

void setCurrentActionEnvironment(ActionEnvironment* environment) {
    current = environment;
}

ActionEnvironment* currentActionEnvironment() {
    return current;
}

}  // namespace morw::stx::act
