#include "legacy/engine/engine_log.hpp"

namespace morw::legacy {
namespace {

constinit out::LoggerInterface nullLogger;
constinit out::LoggerInterface* currentLogger = &nullLogger;
constinit DateTime engineLogTime{DateTime::Stamp()};

}  // namespace

void setEngineLogger(out::LoggerInterface* logger) {
    currentLogger = logger != nullptr ? logger : &nullLogger;
}

out::LoggerInterface& engineLogger() {
    return *currentLogger;
}

const DateTime& engineLogNow() {
    return engineLogTime.setNow();
}

}  // namespace morw::legacy
