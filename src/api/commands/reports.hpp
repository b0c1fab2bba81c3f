// Reports and the running numbers of documents, as text frames.
#pragma once

#include <cstdint>
#include <string_view>

#include "api/facade/facade.hpp"

namespace morw::api {

/// The number of receipts since the last daily report.
int32_t receiptNumberSTX(Morwick& facade);
/// The number of the last daily report.
int32_t dailyReportNumberSTX(Morwick& facade);

/// Without `unconditionally`, a day without receipts prints nothing and succeeds.
void dailyReportSTX(Morwick& facade, bool unconditionally);

/// `reportPrintoutSTX` takes the kinds 4 to 8; the daily report is kind 1.
enum class ReportKind : uint32_t { PrinterStatus = 4, LockedArticles = 6 };

void reportPrintoutSTX(Morwick& facade, ReportKind kind);

/// The device has the kinds 1 to 4.
enum class PeriodReportKind : uint32_t { Fiscal = 1, NonFiscal = 3 };

constexpr PeriodReportKind periodReportKind(bool fiscal) {
    return fiscal ? PeriodReportKind::Fiscal : PeriodReportKind::NonFiscal;
}

/// The year is without its century.
struct ReportDate {
    int32_t year;
    int32_t month;
    int32_t day;
};

void periodReportSTX(Morwick& facade, PeriodReportKind kind, ReportDate first, ReportDate last);
void monthlyReportSTX(Morwick& facade, bool fiscal, int32_t month, int32_t year);

/// The host's numbers for the steps of a control printout.
enum class ControlOperation : int32_t { Article = 0, Begin = 1, End = 2 };

/// Only an article has a name.
void controlPrintoutSTX(Morwick& facade, ControlOperation operation, std::string_view name);

}  // namespace morw::api
