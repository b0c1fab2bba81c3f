// Entry points: a receipt's begin, its lines and its cancel, and the VAT rates.

#include "api/exports/forms.hpp"
#include "api/sales/cancellation_reason.hpp"
#include "api/sales/receipt_items.hpp"
#include "api/sales/receipt_life_cycle.hpp"
#include "api/sales/vat_rates.hpp"

using morw::theMorwick;
using morw::alg::PrintoutCode;
namespace api = morw::api;

static_assert(sizeof(VATRates) == 32 && offsetof(VATRates, A) == 4 && offsetof(VATRates, G) == 28);

int32_t ReadVAT(int32_t* quantityOfRates, int32_t* a, int32_t* b, int32_t* c, int32_t* d, int32_t* e, int32_t* f,
                int32_t* g) {
    return api::ReadVAT(theMorwick(), quantityOfRates, a, b, c, d, e, f, g);
}

VATRates xReadVAT() {
    VATRates table{};
    auto& [count, a, b, c, d, e, f, g] = table;
    api::remember(api::ReadVAT(theMorwick(), &count, &a, &b, &c, &d, &e, &f, &g));
    return table;
}

int32_t ReceiptConditions() {
    return api::ReceiptConditions(theMorwick());
}

int32_t ReceiptBegin() {
    return api::ReceiptBegin(theMorwick());
}

int32_t ReceiptToEJBegin() {
    return api::ReceiptBegin(theMorwick());
}

int32_t ReceiptBeginViaDeviceSettingsPrint() {
    return api::receiptBeginPrintingTo(theMorwick(), PrintoutCode::viaDeviceSettings);
}

int32_t ReceiptBeginInternalPrint() {
    return api::receiptBeginPrintingTo(theMorwick(), PrintoutCode::internal);
}

int32_t ReceiptBeginPaperPrint() {
    return api::receiptBeginPrintingTo(theMorwick(), PrintoutCode::paper);
}

int32_t pReceiptItem(int32_t sale, const char* name, int32_t taxRate, int32_t communicate, int32_t quantity,
                     int32_t qac, const char* unit, int32_t price, int32_t* amount) {
    return api::pReceiptItem(theMorwick(), sale, name, taxRate, communicate, quantity, qac, unit, price, amount);
}

int32_t sReceiptItem(int32_t sale, const char* name, int32_t taxRate, int32_t communicate, int32_t quantity,
                     int32_t qac, const char* unit, int32_t price, int32_t* amount) {
    return api::remember(
        api::pReceiptItem(theMorwick(), sale, name, taxRate, communicate, quantity, qac, unit, price, amount));
}

int32_t pReceiptItemEx(int32_t sale, const char* name, int32_t taxRate, int32_t communicate, int32_t quantity,
                       int32_t qac, const char* unit, int32_t price) {
    return api::pReceiptItemEx(theMorwick(), sale, name, taxRate, communicate, quantity, qac, unit, price);
}

int32_t PackageItem(int32_t parameter, int32_t number, int32_t quantity, int32_t price) {
    return api::PackageItem(theMorwick(), parameter, number, quantity, price);
}

int32_t PackageItemWithName(int32_t parameter, const char* name, int32_t quantity, int32_t price) {
    return api::PackageItemWithName(theMorwick(), parameter, name, quantity, price);
}

int32_t DiscountOrSurcharge(int32_t discount, int32_t amount) {
    return api::DiscountOrSurcharge(theMorwick(), discount, amount);
}

int32_t PercentDiscountOrSurcharge(int32_t discount, int32_t percent) {
    return api::PercentDiscountOrSurcharge(theMorwick(), discount, percent);
}

int32_t discountOrSurchargeToSubtotalSTX(int32_t kind, int32_t value, int32_t applied, int32_t isAmount, int32_t rate,
                                         int32_t isAdvance, const char* name) {
    return api::discountOrSurchargeToSubtotalSTX(theMorwick(), kind, value, applied, isAmount, rate, isAdvance, name);
}

int32_t PrintSubtotal() {
    return api::PrintSubtotal(theMorwick());
}

int32_t pReceiptPurchaserNIP(const char* nip) {
    return api::pReceiptPurchaserNIP(theMorwick(), nip);
}

int32_t ReceiptCancel() {
    return api::ReceiptCancel(theMorwick());
}

int32_t CancellationReason(int32_t* reasonCode, char* reasonText) {
    return api::CancellationReason(theMorwick(), reasonCode, reasonText);
}

int32_t PrintResume() {
    return api::PrintResume(theMorwick());
}
