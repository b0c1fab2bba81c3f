// The lines of an open receipt: items, packages, discounts and surcharges, the subtotal and the purchaser's tax number.
#pragma once

#include <cstdint>

#include "api/facade/facade.hpp"

namespace morw::api {

int32_t pReceiptItem(Morwick& facade, int32_t sale, const char* name, int32_t taxRate, int32_t communicate,
                     int32_t quantity, int32_t qac, const char* unit, int32_t price, int32_t* amount);
int32_t pReceiptItemEx(Morwick& facade, int32_t sale, const char* name, int32_t taxRate, int32_t communicate,
                       int32_t quantity, int32_t qac, const char* unit, int32_t price);

int32_t PackageItem(Morwick& facade, int32_t parameter, int32_t number, int32_t quantity, int32_t price);
int32_t PackageItemWithName(Morwick& facade, int32_t parameter, const char* name, int32_t quantity, int32_t price);

int32_t DiscountOrSurcharge(Morwick& facade, int32_t discount, int32_t amount);
int32_t PercentDiscountOrSurcharge(Morwick& facade, int32_t discount, int32_t percent);
/// The body of the export; it has a gate but no trace.
int32_t discountOrSurchargeToSubtotalSTX(Morwick& facade, int32_t kind, int32_t value, int32_t applied,
                                         int32_t isAmount, int32_t rate, int32_t isAdvance, const char* name);

int32_t PrintSubtotal(Morwick& facade);
int32_t PrintResume(Morwick& facade);
int32_t pReceiptPurchaserNIP(Morwick& facade, const char* nip);

}  // namespace morw::api
