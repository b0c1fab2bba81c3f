// Entry points: the configuration and the printout modes.

#include "api/core/printout_modes.hpp"
#include "api/exports/forms.hpp"

using morw::theMorwick;
namespace api = morw::api;

int32_t SetPrintoutForOnePrint(int32_t method) {
    return api::SetPrintoutForOnePrint(theMorwick(), method);
}
