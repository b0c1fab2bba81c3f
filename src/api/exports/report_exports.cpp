// Entry points: reports.

#include "api/exports/forms.hpp"
#include "api/sales/reports.hpp"

using morw::theMorwick;
namespace api = morw::api;

int32_t DailyReport(int32_t unconditionally) {
    return api::DailyReport(theMorwick(), unconditionally);
}

int32_t DailyReportViaDeviceSettingsPrint(int32_t unconditionally) {
    return api::DailyReportViaDeviceSettingsPrint(theMorwick(), unconditionally);
}

int32_t DailyReportInternalPrint(int32_t unconditionally) {
    return api::DailyReportInternalPrint(theMorwick(), unconditionally);
}

int32_t DailyReportPaperPrint(int32_t unconditionally) {
    return api::DailyReportPaperPrint(theMorwick(), unconditionally);
}

int32_t PeriodReport(int32_t fiscal, int32_t yy1, int32_t mm1, int32_t dd1, int32_t yy2, int32_t mm2, int32_t dd2) {
    return api::PeriodReport(theMorwick(), fiscal, {yy1, mm1, dd1}, {yy2, mm2, dd2});
}

int32_t MonthlyReport(int32_t fiscal, int32_t year, int32_t month) {
    return api::MonthlyReport(theMorwick(), fiscal, year, month);
}

int32_t NumberReport(int32_t fiscal, int32_t firstNumber, int32_t lastNumber) {
    return api::NumberReport(theMorwick(), fiscal, firstNumber, lastNumber);
}

int32_t LockedArticlesReport() {
    return api::LockedArticlesReport(theMorwick());
}

int32_t PrinterStatusReport() {
    return api::PrinterStatusReport(theMorwick());
}
