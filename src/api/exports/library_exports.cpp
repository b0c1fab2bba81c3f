// Entry points: the library itself, its errors and its log.

#include "api/core/error_texts.hpp"
#include "api/core/library_info.hpp"
#include "api/core/logging.hpp"
#include "api/exports/forms.hpp"
#include "morwick/legacy.hpp"

using morw::theMorwick;
namespace api = morw::api;

int32_t pDllVersion(char* version) {
    return api::pDllVersionPlain(theMorwick(), version);
}

char* xDllVersion() {
    return api::xText(api::pDllVersion);
}

int32_t sDllVersion(char* version) {
    return api::sText(version, api::pDllVersion);
}

int32_t pDllAuthor(char* author) {
    return api::pDllAuthor(theMorwick(), author);
}

char* xDllAuthor() {
    return api::xText(api::pDllAuthor);
}

int32_t sDllAuthor(char* author) {
    return api::sText(author, api::pDllAuthor);
}

int32_t LastError() {
    return api::LastError(theMorwick());
}

int32_t pErrMessage(int32_t errNo, char* description) {
    return api::pErrMessage(theMorwick(), errNo, description);
}

char* xErrMessage(int32_t errNo) {
    return api::xText(api::pErrMessage, errNo);
}

int32_t sErrMessage(int32_t errNo, char* description) {
    // A text from the table comes with its own code, not with 0, so this form cannot wait for success.
    return api::remember(api::pErrMessage(theMorwick(), errNo, description));
}

int32_t LastSTXError(int32_t* errorNo) {
    return api::LastSTXError(theMorwick(), errorNo);
}

int32_t SetDebugMode() {
    return api::SetDebugMode(theMorwick());
}

int32_t ClearDebugMode() {
    return api::ClearDebugMode(theMorwick());
}

void EnableLog() {
    api::EnableLog(theMorwick());
}

void DisableLog() {
    api::DisableLog(theMorwick());
}

void logError(const char* message, const char* className, const char* method) {
    api::logError(theMorwick(), message, className, method);
}

void logDebug(const char* message, const char* className, const char* method) {
    api::logDebug(theMorwick(), message, className, method);
}

void logTrace(const char* message, const char* className, const char* method) {
    api::logTrace(theMorwick(), message, className, method);
}
