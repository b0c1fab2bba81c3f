// Entry points: texts and amounts, without the device.

#include <utility>

#include "api/commands/esc_request.hpp"
#include "api/core/article_name.hpp"
#include "api/exports/forms.hpp"
#include "api/facade/body.hpp"

using morw::theMorwick;
namespace api = morw::api;

int32_t pCharsInArticleName(const char* name) {
    return api::pCharsInArticleName(theMorwick(), name);
}

int32_t sCharsInArticleName(const char* name) {
    return api::remember(api::pCharsInArticleName(theMorwick(), name));
}

int32_t convertCStringFromCP1250ToCurrentCodePage(const char* source, char* destination) {
    if (api::checkNullArguments(source, destination)) {
        return MORWICK_E_NULL_POINTER;
    }
    const std::string converted = api::convertCStringFromCP1250ToCurrentCodePage(source);
    morw::HostBuffer(destination, converted.size()).writeBytes(converted);
    return MORWICK_OK;
}

int32_t calculateValue(int32_t a, int32_t b, int32_t c) {
    const int64_t quotient = b != 0 ? int64_t{a} * c / b : 0;
    return std::in_range<int32_t>(quotient) ? static_cast<int32_t>(quotient) : 0;
}

int32_t setTextScreenSaver() {
    return MORWICK_OK;
}
