#include "api/facade/trace.hpp"

#include "api/facade/facade.hpp"

namespace morw {

Trace::Trace(Morwick& owner, std::string_view name) : owner_(owner), name_(name) {
    owner_.setCurrentFunction(name_);
    if (owner_.logger()->level() >= LogLevel::trace) {
        owner_.logger()->trace(start_, name_);
    }
}

Trace::~Trace() {
    owner_.finishCurrentFunction();
    if (owner_.logger()->level() >= LogLevel::trace) {
        const auto duration = static_cast<uint64_t>(start_.elapsedMilliseconds());
        owner_.logger()->time(start_.setNow(), duration, name_);
    }
}

}  // namespace morw
