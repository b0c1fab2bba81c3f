// What the device is, and how many receipts and reports it has counted.
#pragma once

#include <cstdint>

#include "api/facade/facade.hpp"

namespace morw::api {

int32_t ReceiptNumber(Morwick& facade, int32_t* number);
int32_t DailyReportNumber(Morwick& facade, int32_t* number);

/// Fails when a receipt has been issued since the last daily report.
void requireNoSalesSinceReport(Morwick& facade);

int32_t pDeviceName(Morwick& facade, char* name);
int32_t pReadUniqueNumber(Morwick& facade, char* number);

}  // namespace morw::api
