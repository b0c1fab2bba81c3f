// The fiscal and service reports. None can be printed while a receipt is open.
#pragma once

#include <cstdint>

#include "api/commands/reports.hpp"
#include "api/facade/facade.hpp"

namespace morw::api {

/// Ends the one-print override, whatever the outcome.
int32_t DailyReport(Morwick& facade, int32_t unconditionally);
int32_t DailyReportViaDeviceSettingsPrint(Morwick& facade, int32_t unconditionally);
int32_t DailyReportInternalPrint(Morwick& facade, int32_t unconditionally);
int32_t DailyReportPaperPrint(Morwick& facade, int32_t unconditionally);

int32_t PeriodReport(Morwick& facade, int32_t fiscal, ReportDate first, ReportDate last);
int32_t MonthlyReport(Morwick& facade, int32_t fiscal, int32_t year, int32_t month);
int32_t NumberReport(Morwick& facade, int32_t fiscal, int32_t firstNumber, int32_t lastNumber);

int32_t LockedArticlesReport(Morwick& facade);
int32_t PrinterStatusReport(Morwick& facade);

}  // namespace morw::api
