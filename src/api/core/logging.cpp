#include "api/core/logging.hpp"

#include "api/facade/body.hpp"

namespace morw::api {

void EnableLog(Morwick& facade) {
    facade.logger()->setLogToFile(true);
    facade.logger()->setLogToConsole(true);
    facade.logger()->setLevel(LogLevel::timing);
}

void DisableLog(Morwick& facade) {
    facade.logger()->setLogToFile(false);
    facade.logger()->setLogToConsole(false);
}

void logError(Morwick& facade, const char* message, const char* className, const char* method) {
    facade.logger()->errorLine(facade.logTime(), readHostText(message), readHostText(className), readHostText(method));
}

void logDebug(Morwick& facade, const char* message, const char* className, const char* method) {
    facade.logger()->debug(facade.logTime(), readHostText(message), readHostText(className), readHostText(method));
}

void logTrace(Morwick& facade, const char* message, const char* className, const char* method) {
    facade.logger()->trace(facade.logTime(), readHostText(message), readHostText(className), readHostText(method));
}

int32_t SetDebugMode(Morwick& facade) {
    return runBody(facade, "int32_t SetDebugMode(morw::Morwick&)", Gate::None, [] { debugMode = true; });
}

int32_t ClearDebugMode(Morwick& facade) {
    return runBody(facade, "int32_t ClearDebugMode(morw::Morwick&)", Gate::None, [] { debugMode = false; });
}

}  // namespace morw::api
