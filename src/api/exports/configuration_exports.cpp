// Entry points: the configuration and the printout modes.

#include "api/core/configuration.hpp"
#include "api/core/printout_modes.hpp"
#include "api/exports/forms.hpp"

using morw::theMorwick;
namespace api = morw::api;

int32_t ConfigGet(const char* name, char* value) {
    return api::ConfigGet(theMorwick(), name, value);
}

int32_t ConfigSet(const char* name, const char* value) {
    return api::ConfigSet(theMorwick(), name, value);
}

int32_t SetReceiptPrintoutMode(int32_t mode, int32_t reserved) {
    return api::SetReceiptPrintoutMode(theMorwick(), mode, reserved);
}

int32_t SetDailyReportPrintoutMode(int32_t mode, int32_t reserved) {
    return api::SetDailyReportPrintoutMode(theMorwick(), mode, reserved);
}

int32_t SetNonFiscalPrintoutMode(int32_t mode, int32_t reserved) {
    return api::SetNonFiscalPrintoutMode(theMorwick(), mode, reserved);
}

int32_t SetPrintoutsMode(int32_t receiptMode, int32_t dailyReportMode, int32_t nonFiscalMode) {
    return api::SetPrintoutsMode(theMorwick(), receiptMode, dailyReportMode, nonFiscalMode);
}

int32_t SetPrintoutForOnePrint(int32_t method) {
    return api::SetPrintoutForOnePrint(theMorwick(), method);
}
