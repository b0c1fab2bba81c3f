#include "stx/data/data_environment.hpp"

#include <stdexcept>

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
std::unique_ptr<Limits> limitsFor(LimitsChannel& channel) {
    const EcrClass ecrClass = channel.ecrClass();
    const auto among = [ecrClass](EcrClass first, EcrClass last) { return ecrClass >= first && ecrClass <= last; };
    if (among(1, 28)) {
        return std::make_unique<OldEcrLimits>();
    }
    if (among(29, 31) || among(33, 34)) {
        return std::make_unique<OnlineEcrLimits>(&channel);
    }
    if (among(35, 37)) {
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
