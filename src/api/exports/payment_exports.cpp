// Entry points: payments, the lines after a receipt, and its end.

#include "api/exports/forms.hpp"
#include "api/sales/additional_lines.hpp"
#include "api/sales/payments.hpp"
#include "api/sales/receipt_end.hpp"

using morw::theMorwick;
namespace api = morw::api;

int32_t pFillPayment(int32_t paymentNo, const char* paymentName, int32_t total, int32_t change) {
    return api::pFillPayment(theMorwick(), paymentNo, paymentName, total, change);
}

int32_t sFillPayment(int32_t paymentNo, const char* paymentName, int32_t total, int32_t change) {
    return api::remember(api::pFillPayment(theMorwick(), paymentNo, paymentName, total, change));
}

int32_t ErasePayments() {
    return api::ErasePayments(theMorwick());
}

int32_t pSendPayment(int32_t paymentNo, const char* paymentName, int32_t total, int32_t change) {
    return api::pSendPayment(theMorwick(), paymentNo, paymentName, total, change);
}

int32_t FillPaymentSTX(int32_t line, const char* name, int32_t amount, int32_t isChange, int32_t form) {
    return api::FillPaymentSTX(theMorwick(), line, name, amount, isChange, form);
}

int32_t pCurrencyPayment1(const char* currencyName, const char* rate, int32_t quantity, int32_t subtotal,
                          int32_t send) {
    return api::pCurrencyPayment1(theMorwick(), currencyName, rate, quantity, subtotal, send);
}

int32_t pCurrencyPayment2(int32_t totalInCurrency, int32_t totalInBaseCurrency, int32_t change, int32_t typeOfChange,
                          int32_t send) {
    return api::pCurrencyPayment2(theMorwick(), totalInCurrency, totalInBaseCurrency, change, typeOfChange, send);
}

int32_t pAdditionalCurrencyPayment(int32_t number, int32_t isChange, const char* name, int32_t paidInForeignCurrency,
                                   int32_t exchangeRate, int32_t qac, int32_t paidInBaseCurrency) {
    return api::pAdditionalCurrencyPayment(theMorwick(), number, isChange, name, paidInForeignCurrency, exchangeRate,
                                           qac, paidInBaseCurrency);
}

int32_t pFillLines(int32_t number, const char* line, int32_t* freeLines) {
    return api::pFillLines(theMorwick(), number, line, freeLines);
}

int32_t xFillLines(int32_t number, const char* line) {
    return api::xNumber(api::pFillLines, number, line);
}

int32_t sFillLines(int32_t number, const char* line, int32_t* freeLines) {
    return api::remember(api::pFillLines(theMorwick(), number, line, freeLines));
}

int32_t EraseLines() {
    return api::EraseLines(theMorwick());
}

int32_t fillAdditionalReceiptLinesSTX(const char* first, const char* second, int32_t number, int32_t applied,
                                      int32_t firstField, int32_t secondField) {
    return api::fillAdditionalReceiptLinesSTX(theMorwick(), first, second, number, applied, firstField, secondField);
}

int32_t ReceiptEnd(int32_t percentDiscount) {
    return api::ReceiptEnd(theMorwick(), percentDiscount);
}

int32_t ReceiptEndEx(int32_t value, int32_t type) {
    return api::ReceiptEndEx(theMorwick(), value, type);
}

int32_t ReceiptEndEx2(int32_t value, int32_t type, int32_t* a, int32_t* b, int32_t* c, int32_t* d, int32_t* e,
                      int32_t* f, int32_t* g) {
    return api::ReceiptEndEx2(theMorwick(), value, type, {a, b, c, d, e, f, g});
}
