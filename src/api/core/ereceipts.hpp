// Issuing electronic receipts: the device's settings, the opening, and the customer's data. None of these bodies
// connects.
#pragma once

#include <cstdint>

#include "api/facade/facade.hpp"

namespace morw::api {

int32_t SetTextLinkOnPrintout(Morwick& facade, int32_t on);
int32_t SetEQRcodePrint(Morwick& facade, int32_t on);
int32_t SetEReceiptSendControl(Morwick& facade, int32_t on);
int32_t GetEReceiptSettings(Morwick& facade, int32_t* textLink, int32_t* qrCode, int32_t* sendControl);

int32_t OpenEReceipt(Morwick& facade, int32_t firstFlag, int32_t secondFlag);

int32_t AddSaleCustomerData(Morwick& facade, const char* phoneNumber, int32_t phoneNumberFlag, const char* email,
                            int32_t emailFlag, const char* clientCode, int32_t clientCodeFlag, const char* clientCodeMF,
                            int32_t clientCodeMFFlag, const char* salesNetworkCode, int32_t salesNetworkCodeFlag,
                            const char* otherInfo, int32_t otherInfoFlag);
int32_t DeleteSaleCustomerData(Morwick& facade);

}  // namespace morw::api
