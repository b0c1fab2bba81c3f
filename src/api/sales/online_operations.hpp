// Operations that only STX devices know. None of them connects, logs its arguments or looks at the document's state.
#pragma once

#include <cstdint>

#include "api/facade/facade.hpp"

namespace morw::api {

int32_t PaymentAuthorization(Morwick& facade, int32_t amount, int32_t* result);
int32_t UserLogin(Morwick& facade, const char* user, const char* password);

int32_t SettleAdvance(Morwick& facade, const char* description, int32_t amount, int32_t taxRate);
int32_t DiscountOnSoldItem(Morwick& facade, const char* description, int32_t amount, int32_t taxRate);

/// Opens the receipt and closes it again.
int32_t ReceiptTaxi(Morwick& facade, const char* registrationNumber, const char* number, const char* begin,
                    const char* end, int32_t distance, int32_t price, int32_t taxRate);

}  // namespace morw::api
