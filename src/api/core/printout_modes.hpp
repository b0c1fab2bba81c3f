// Where documents are printed: on paper, into the device's memory, or as the device is set.
#pragma once

#include <cstdint>

#include "api/facade/facade.hpp"

namespace morw::api {

// Each takes an `alg::PrintoutCode`, unchecked, and leaves the configuration as it is.
int32_t SetReceiptPrintoutMode(Morwick& facade, int32_t mode, int32_t reserved);
int32_t SetDailyReportPrintoutMode(Morwick& facade, int32_t mode, int32_t reserved);
int32_t SetNonFiscalPrintoutMode(Morwick& facade, int32_t mode, int32_t reserved);
int32_t SetPrintoutsMode(Morwick& facade, int32_t receiptMode, int32_t dailyReportMode, int32_t nonFiscalMode);

int32_t SetPrintoutForOnePrint(Morwick& facade, int32_t method);

}  // namespace morw::api
