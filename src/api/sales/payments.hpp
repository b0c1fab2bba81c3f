// Payments, sent at once or collected for the end of the receipt.
#pragma once

#include <cstdint>

#include "api/facade/facade.hpp"

namespace morw::api {

int32_t pFillPayment(Morwick& facade, int32_t paymentNo, const char* paymentName, int32_t total, int32_t change);
int32_t ErasePayments(Morwick& facade);
int32_t pSendPayment(Morwick& facade, int32_t paymentNo, const char* paymentName, int32_t total, int32_t change);
/// The body of the export; it has a gate but no trace.
int32_t FillPaymentSTX(Morwick& facade, int32_t line, const char* name, int32_t amount, int32_t isChange, int32_t form);

int32_t pCurrencyPayment1(Morwick& facade, const char* currencyName, const char* rate, int32_t quantity,
                          int32_t subtotal, int32_t send);
int32_t pCurrencyPayment2(Morwick& facade, int32_t totalInCurrency, int32_t totalInBaseCurrency, int32_t change,
                          int32_t typeOfChange, int32_t send);
int32_t pAdditionalCurrencyPayment(Morwick& facade, int32_t number, int32_t isChange, const char* name,
                                   int32_t paidInForeignCurrency, int32_t exchangeRate, int32_t qac,
                                   int32_t paidInBaseCurrency);

// Steps of a receipt end. Each forgets what it has sent, and stops at the first failure.
void sendCollectedPaymentsSTX(Morwick& facade);
void sendCollectedPaymentsEsc();
void sendPendingCurrencyPayments(Morwick& facade);

}  // namespace morw::api
