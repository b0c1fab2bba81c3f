// Entry points: device settings.

#include "api/core/device_settings.hpp"
#include "api/core/logo_and_footer.hpp"
#include "api/exports/forms.hpp"
#include "api/sales/clock.hpp"
#include "api/sales/vat_rates.hpp"

using morw::theMorwick;
namespace api = morw::api;

int32_t OpenDrawer(int32_t drawerNumber) {
    return api::OpenDrawer(theMorwick(), drawerNumber);
}

int32_t WriteLineFeed(int32_t lineFeeds) {
    return api::WriteLineFeed(theMorwick(), lineFeeds);
}

int32_t ChangeTime(int32_t hour, int32_t minute) {
    return api::ChangeTime(theMorwick(), hour, minute);
}

int32_t pWriteECRCashierCode(int32_t ecrCode, const char* cashierCode) {
    return api::pWriteECRCashierCode(theMorwick(), ecrCode, cashierCode);
}

int32_t ReadConfigBytes(int32_t group, int32_t* byte1, int32_t* byte2, int32_t* byte3) {
    return api::ReadConfigBytes(theMorwick(), group, byte1, byte2, byte3);
}

int32_t WriteConfigBytes(int32_t byte1, int32_t byte2, int32_t byte3, int32_t byte4) {
    return api::WriteConfigBytes(theMorwick(), byte1, byte2, byte3, byte4);
}

int32_t pWriteLogo(const char* path) {
    return api::pWriteLogo(theMorwick(), path);
}

int32_t pWriteFooterLines(const char* line1, const char* line2, const char* line3) {
    return api::pWriteFooterLines(theMorwick(), line1, line2, line3);
}

int32_t pReadFooterLines(char* line1, char* line2, char* line3) {
    return api::pReadFooterLines(theMorwick(), line1, line2, line3);
}

int32_t SetVAT(int32_t quantityOfRates, int32_t a, int32_t b, int32_t c, int32_t d, int32_t e, int32_t f, int32_t g) {
    return api::SetVAT(theMorwick(), quantityOfRates, {a, b, c, d, e, f, g});
}
