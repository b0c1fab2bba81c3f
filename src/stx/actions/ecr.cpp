#include "stx/actions/ecr.hpp"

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

/// A run of device classes, both ends included, that share a command set.
struct Family {
    EcrClass first;
    EcrClass last;
    std::unique_ptr<ActionsSet> (*makeSet)(Transport*);
};

constexpr Family families[] = {
    {1, 28, make<OldEcrActionsSet>},       {29, 34, make<OnlineEcrActionsSet>},  {35, 37, make<VirtualEcrActionsSet>},
    {38, 41, make<EReceiptEcrActionsSet>}, {42, 43, make<VirtualEcrActionsSet>}, {44, 44, make<OnlineEcrActionsSet>},
    {45, 45, make<EReceiptEcrActionsSet>},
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
    const EcrClass deviceClass = ecrClass();
    for (const Family& family : families) {
        if (deviceClass >= family.first && deviceClass <= family.last) {
            return family.makeSet(transport_);
        }
    }
    return make<DefaultActionsSet>(transport_);
}

}  // namespace morw::ecr
