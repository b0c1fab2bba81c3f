// Entry points: the customer displays.

#include "api/core/display_text.hpp"
#include "api/core/displays.hpp"
#include "api/exports/forms.hpp"

using morw::theMorwick;
namespace api = morw::api;

int32_t CheckDisplayPresent(int32_t displayNo) {
    return api::CheckDisplayPresent(theMorwick(), displayNo);
}

int32_t DeleteDisplay(int32_t displayNo) {
    return api::DeleteDisplay(theMorwick(), displayNo);
}

int32_t DisplayTestString(int32_t displayNo, const char* text) {
    return api::DisplayTestString(theMorwick(), displayNo, text);
}

int32_t DisplayTestQRCode(int32_t displayNo, const char* code) {
    return api::DisplayTestQRCode(theMorwick(), displayNo, code);
}

int32_t GetDisplayConfiguration(int32_t displayNo, char* type, char* version, char* ipAddress, int32_t* port) {
    return api::GetDisplayConfiguration(theMorwick(), displayNo, type, version, ipAddress, port);
}

int32_t SetDisplayConfiguration(int32_t displayNo, const char* type, const char* version, const char* ipAddress,
                                int32_t port) {
    return api::SetDisplayConfiguration(theMorwick(), displayNo, type, version, ipAddress, port);
}

int32_t SendAddDispData(const char* text) {
    return api::SendAddDispData(theMorwick(), text);
}

int32_t GetDisplayNo(int32_t* displayNo) {
    return api::GetDisplayNo(theMorwick(), displayNo);
}

int32_t SetDisplayNo(int32_t displayNo, int32_t mode) {
    return api::SetDisplayNo(theMorwick(), displayNo, mode);
}

int32_t pDisplayKX410(int32_t number, const char* text) {
    return api::pDisplayKX410(theMorwick(), number, text);
}

int32_t sDisplayKX410(int32_t number, const char* text) {
    return api::remember(api::pDisplayKX410(theMorwick(), number, text));
}
