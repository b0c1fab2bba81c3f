// Entry points: readouts.

#include "api/exports/forms.hpp"
#include "api/sales/clock.hpp"
#include "api/sales/daily_totals.hpp"
#include "api/sales/readouts.hpp"
#include "api/sales/sales_totals.hpp"

using morw::theMorwick;
namespace api = morw::api;

int32_t ReceiptNumber(int32_t* number) {
    return api::ReceiptNumber(theMorwick(), number);
}

int32_t xReceiptNumber() {
    return api::xNumber(api::ReceiptNumber);
}

int32_t DailyReportNumber(int32_t* number) {
    return api::DailyReportNumber(theMorwick(), number);
}

int32_t xDailyReportNumber() {
    return api::xNumber(api::DailyReportNumber);
}

int32_t pReadClock(char* clock) {
    return api::pReadClock(theMorwick(), clock);
}

char* xReadClock() {
    return api::xText(api::pReadClock);
}

int32_t sReadClock(char* clock) {
    return api::sText(clock, api::pReadClock);
}

int32_t pDeviceName(char* name) {
    return api::pDeviceName(theMorwick(), name);
}

char* xDeviceName() {
    return api::xText(api::pDeviceName);
}

int32_t sDeviceName(char* name) {
    return api::sText(name, api::pDeviceName);
}

int32_t pReadUniqueNumber(char* number) {
    return api::pReadUniqueNumber(theMorwick(), number);
}

char* xReadUniqueNumber() {
    return api::xText(api::pReadUniqueNumber);
}

int32_t sReadUniqueNumber(char* number) {
    return api::sText(number, api::pReadUniqueNumber);
}

int32_t pReadTotal(char* total) {
    return api::pReadTotal(theMorwick(), total);
}

char* xReadTotal() {
    return api::xText(api::pReadTotal);
}

int32_t sReadTotal(char* total) {
    return api::sText(total, api::pReadTotal);
}

int32_t pReadSelTotal(const char* selector, char* total) {
    return api::pReadSelTotal(theMorwick(), selector, total);
}

char* xReadSelTotal(const char* selector) {
    return api::xText(api::pReadSelTotal, selector);
}

int32_t sReadSelTotal(const char* selector, char* total) {
    return api::sText(total, api::pReadSelTotal, selector);
}

int32_t pReadDailyTotalizers(int32_t set, uint32_t* a, uint32_t* b, uint32_t* c, uint32_t* d, uint32_t* e, uint32_t* f,
                             uint32_t* g) {
    return api::pReadDailyTotalizers(theMorwick(), set, {a, b, c, d, e, f, g});
}

int32_t pReadDailyCounters(int32_t* first, int32_t* second) {
    return api::pReadDailyCounters(theMorwick(), first, second);
}
