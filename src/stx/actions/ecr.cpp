#include "stx/actions/ecr.hpp"

#include "legacy/engine/model_set.hpp"
#include "runtime/exceptions.hpp"
#include "stx/actions/ereceipt/ereceipt_actions_set.hpp"
#include "stx/actions/old/old_actions_set.hpp"
#include "stx/actions/virt/virtual_actions_set.hpp"

namespace morw::ecr {
namespace {

using namespace stx::act;

template <class Set>
std::unique_ptr<ActionsSet> make(Transport* transport) {
    return std::make_unique<Set>(transport);
}

using SetMaker = std::unique_ptr<ActionsSet> (*)(Transport*);

/// The device classes of each family. Every other class gets the default set.
constexpr legacy::ModelRule<SetMaker> families[] = {
    {{{1, 28}}, make<OldEcrActionsSet>},
    {{{29, 34}, 44}, make<OnlineEcrActionsSet>},
    {{{35, 37}, 42, 43}, make<VirtualEcrActionsSet>},
    {{{38, 41}, 45}, make<EReceiptEcrActionsSet>},
};

}  // namespace

void Ecr::setTransport(Transport* transport) {
    transport_ = transport;
    refreshActionsSet();
}

void Ecr::refreshActionsSet() {
    // The set of the previous device must not stay in force when there is no class to build the next one for.
    actionsSet_.reset();
    actionsSet_ = createActionsSet();
}

void Ecr::resetActionsSet() {
    actionsSet_ = make<DefaultActionsSet>(transport_);
}

ActionsSet* Ecr::actionsSet() const {
    if (!actionsSet_) {
        throw ex::NotConnected("morw::stx::act::ActionsSet* morw::ecr::Ecr::actionsSet() const", "no command set");
    }
    return actionsSet_.get();
}

std::unique_ptr<ActionsSet> Ecr::createActionsSet() const {
    const SetMaker makeSet = legacy::lookUp(families, ecrClass()).value_or(make<DefaultActionsSet>);
    return makeSet(transport_);
}

}  // namespace morw::ecr
