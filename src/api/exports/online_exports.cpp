// Entry points: operations of STX devices alone.

#include "api/exports/forms.hpp"
#include "api/sales/online_operations.hpp"

using morw::theMorwick;
namespace api = morw::api;

int32_t PaymentAuthorization(int32_t amount, int32_t* result) {
    return api::PaymentAuthorization(theMorwick(), amount, result);
}

int32_t UserLogin(const char* user, const char* password) {
    return api::UserLogin(theMorwick(), user, password);
}

int32_t SettleAdvance(const char* description, int32_t amount, int32_t taxRate) {
    return api::SettleAdvance(theMorwick(), description, amount, taxRate);
}

int32_t DiscountOnSoldItem(const char* description, int32_t amount, int32_t taxRate) {
    return api::DiscountOnSoldItem(theMorwick(), description, amount, taxRate);
}

int32_t ReceiptTaxi(const char* registrationNumber, const char* number, const char* begin, const char* end,
                    int32_t distance, int32_t price, int32_t taxRate) {
    return api::ReceiptTaxi(theMorwick(), registrationNumber, number, begin, end, distance, price, taxRate);
}
