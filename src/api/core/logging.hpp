// The host's hand on the log.
#pragma once

#include <cstdint>

#include "api/facade/facade.hpp"

namespace morw::api {

void EnableLog(Morwick& facade);
void DisableLog(Morwick& facade);

// A null text counts as an empty one.
void logError(Morwick& facade, const char* message, const char* className, const char* method);
void logDebug(Morwick& facade, const char* message, const char* className, const char* method);
void logTrace(Morwick& facade, const char* message, const char* className, const char* method);

int32_t SetDebugMode(Morwick& facade);
int32_t ClearDebugMode(Morwick& facade);

}  // namespace morw::api
