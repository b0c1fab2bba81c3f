// The receipts that a device keeps: their copies, QR codes, links and signed data. None of these bodies connects.
#pragma once

#include <cstdint>

#include "api/facade/facade.hpp"

namespace morw::api {

int32_t PrintLastReceipt(Morwick& facade);
int32_t PrintReceiptFromHistory(Morwick& facade, int32_t dailyReportNo, int32_t receiptNo);
int32_t PrintLastReceiptQr(Morwick& facade);
int32_t PrintReceiptQrFromHistory(Morwick& facade, int32_t dailyReportNo, int32_t receiptNo);

int32_t ReadLastEReceiptSendToServer(Morwick& facade, int32_t* dailyReportNo, int32_t* receiptNo);
int32_t ReadEReceiptLink(Morwick& facade, int32_t dailyReportNo, int32_t receiptNo, char* link);
int32_t ReadLastEReceiptLink(Morwick& facade, char* link);

/// Gives the next part of the receipt that is being read, or the first part of any other.
int32_t ReadEReceiptJws(Morwick& facade, int32_t dailyReportNo, int32_t receiptNo, char* data, int32_t* lastPart);

}  // namespace morw::api
