#include "stx/data/data_environment.hpp"

#include <stdexcept>

#include "legacy/engine/model_set.hpp"
#include "stx/data/dynamic_limits.hpp"
#include "stx/data/limits_channel.hpp"

namespace morw::stx::data {
namespace {

constinit DataEnvironment* current = nullptr;

DataEnvironment& requireCurrent() {
    if (current == nullptr) {
        throw std::logic_error("There is no current data environment.");
    }
    return *current;
}

// The families are not those of the command sets: classes 32 and 38 to 45 have command sets of their own but no
// header limits.
constexpr legacy::ModelSet oldDevices{{1, 28}};
constexpr legacy::ModelSet onlineDevices{{29, 31}, 33, 34};
constexpr legacy::ModelSet virtualDevices{{35, 37}};

std::unique_ptr<Limits> limitsFor(LimitsChannel& channel) {
    const EcrClass ecrClass = channel.ecrClass();
    if (oldDevices.contains(ecrClass)) {
        return std::make_unique<OldEcrLimits>();
    }
    if (onlineDevices.contains(ecrClass)) {
        return std::make_unique<OnlineEcrLimits>(&channel);
    }
    if (virtualDevices.contains(ecrClass)) {
        return std::make_unique<VirtualEcrLimits>(&channel);
    }
    return std::make_unique<DefaultLimits>();
}

}  // namespace

DataEnvironment::DataEnvironment() : limits_(std::make_unique<DefaultLimits>()) {}

DataEnvironment::~DataEnvironment() = default;

void DataEnvironment::setServiceChannel(LimitsChannel* channel) {
    if (channel != nullptr) {
        limits_ = limitsFor(*channel);
    }
}

void setCurrentDataEnvironment(DataEnvironment* environment) {
    current = environment;
}

DataEnvironment* currentDataEnvironment() {
    return current;
}

const Limits& currentLimits() {
    return *requireCurrent().limits();
}

void updateDataEnvironment(LimitsChannel* channel) {
    requireCurrent().setServiceChannel(channel);
}

}  // namespace morw::stx::data
