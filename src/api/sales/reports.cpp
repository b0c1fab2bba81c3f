#include "api/sales/reports.hpp"

#include <array>

#include "api/commands/esc_exchange.hpp"
#include "api/core/connection.hpp"
#include "api/core/status.hpp"
#include "api/sales/print_destination.hpp"

namespace morw::api {
namespace {

using alg::PrintoutCode;

/// The first request byte of `esc::rangeReport`.
struct RangeKind {
    uint8_t fiscal;
    uint8_t nonFiscal;
};

constexpr RangeKind byNumbers{1, 4};
constexpr RangeKind byMonth{2, 5};

/// By the byte with which the device judges the range.
constexpr std::array<int32_t, 6> rangeVerdicts{MORWICK_OK,
                                               MORWICK_E_REPORT_DATES,
                                               MORWICK_E_NO_REPORTS,
                                               MORWICK_E_REPORT_NUMBERS,
                                               MORWICK_E_MONTH_NOT_ENDED,
                                               MORWICK_E_PARAMETER};

/// Each number as the values of its two digits, tens first.
EscRequest withDigits(EscRequest request, std::initializer_list<int32_t> numbers) {
    for (const int32_t number : numbers) {
        request.digitPair(number);
    }
    return request;
}

/// There is no test against the calendar.
bool isInRange(ReportDate date) {
    return date.year >= 1 && date.year <= 99 && date.month >= 1 && date.month <= 12 && date.day >= 1 && date.day <= 31;
}

EscRequest rangeRequest(RangeKind kind, int32_t fiscal) {
    require(fiscal == 0 || fiscal == 1, MORWICK_E_PARAMETER);
    return EscRequest().u8(fiscal == 1 ? kind.fiscal : kind.nonFiscal);
}

void printRange(Morwick& facade, const EscRequest& request) {
    run(esc::rangeReport, request);
    // An unknown verdict passes for success, with nothing to wait for.
    if (const uint8_t verdict = receiveByte(); verdict < rangeVerdicts.size()) {
        check(rangeVerdicts[verdict]);
        check(PrintControl(facade, waitForPrinter));
    }
}

void printAndWait(Morwick& facade, const EscCommand& command, const EscRequest& request = {}) {
    run(command, request);
    check(PrintControl(facade, waitForPrinter));
}

void dailyReportEsc(Morwick& facade, bool unconditionally) {
    require(unconditionally || run(esc::receiptNumber).u16(1) != 0, MORWICK_E_NO_SALES);
    printAndWait(facade, esc::dailyReport);
}

int32_t printServiceReport(Morwick& facade, std::string_view signature, ReportKind kind, const EscCommand& command) {
    return runBody(facade, signature, Gate::Clear, [&] {
        connectOutsideReceipt(facade);
        usesStx() ? reportPrintoutSTX(facade, kind) : printAndWait(facade, command);
    });
}

}  // namespace

int32_t DailyReport(Morwick& facade, int32_t unconditionally) {
    const Trace trace(facade, "int32_t DailyReport(morw::Morwick&, int32_t)");
    // Written even when an earlier error refuses the report.
    facade.tracePoint("DailyReport", "entry");
    const int32_t code = runGuarded(facade, Gate::Refuse, Ladder::Standard, [&] {
        displayDebugInformation(facade, "Sent to function DailyReport:\n1.Unconditionally: %d\n", unconditionally);
        connectOutsideReceipt(facade);
        usesStx() ? dailyReportSTX(facade, unconditionally != 0) : dailyReportEsc(facade, unconditionally != 0);
    });
    // The report's destination must not pass on to the next customer's receipt.
    facade.printoutSettings().clearForOnePrint();
    return code;
}

int32_t DailyReportViaDeviceSettingsPrint(Morwick& facade, int32_t unconditionally) {
    return runPrintingTo(facade, "int32_t DailyReportViaDeviceSettingsPrint(morw::Morwick&, int32_t)",
                         PrintoutCode::viaDeviceSettings, DailyReport, unconditionally);
}

int32_t DailyReportInternalPrint(Morwick& facade, int32_t unconditionally) {
    return runPrintingTo(facade, "int32_t DailyReportInternalPrint(morw::Morwick&, int32_t)", PrintoutCode::internal,
                         DailyReport, unconditionally);
}

int32_t DailyReportPaperPrint(Morwick& facade, int32_t unconditionally) {
    return runPrintingTo(facade, "int32_t DailyReportPaperPrint(morw::Morwick&, int32_t)", PrintoutCode::paper,
                         DailyReport, unconditionally);
}

int32_t PeriodReport(Morwick& facade, int32_t fiscal, ReportDate first, ReportDate last) {
    return runGuarded(facade, Gate::Refuse, Ladder::Standard, [&] {
        displayDebugInformation(facade,
                                "Sent to function PeriodReport:\n1.Fiscal: %d\n2.yy1: %d\n3.mm1: %d\n4.dd1: %d\n"
                                "5.yy2: %d\n6.mm2: %d\n7.dd2: %d\n",
                                fiscal, first.year, first.month, first.day, last.year, last.month, last.day);
        connectOutsideReceipt(facade);
        require(isInRange(first) && isInRange(last), MORWICK_E_OUT_OF_RANGE);
        if (usesStx()) {
            return periodReportSTX(facade, periodReportKind(fiscal != 0), first, last);
        }
        printAndWait(facade, fiscal != 0 ? esc::fiscalPeriodReport : esc::nonFiscalPeriodReport,
                     withDigits({}, {first.year, first.month, first.day, last.year, last.month, last.day}));
    });
}

int32_t MonthlyReport(Morwick& facade, int32_t fiscal, int32_t year, int32_t month) {
    return runBody(facade, "int32_t MonthlyReport(morw::Morwick&, int32_t, int32_t, int32_t)", Gate::Clear, [&] {
        displayDebugInformation(facade, "Sent to function MonthlyReport:\n1.Fiscal: %d\n2.Year: %d\n3.Month: %d\n",
                                fiscal, year, month);
        connectOutsideReceipt(facade);
        if (usesStx()) {
            return monthlyReportSTX(facade, fiscal != 0, month, year);
        }
        printRange(facade, withDigits(rangeRequest(byMonth, fiscal), {year, month}));
    });
}

int32_t NumberReport(Morwick& facade, int32_t fiscal, int32_t firstNumber, int32_t lastNumber) {
    return runBody(facade, "int32_t NumberReport(morw::Morwick&, int32_t, int32_t, int32_t)", Gate::Clear, [&] {
        displayDebugInformation(facade,
                                "Sent to function NumberReport:\n1.Fiscal: %d\n2.FirstNumber: %d\n3.LastNumber: %d\n",
                                fiscal, firstNumber, lastNumber);
        connectOutsideReceipt(facade);
        // STX devices take this byte command too.
        printRange(facade, rangeRequest(byNumbers, fiscal).u16(firstNumber).u16(lastNumber));
    });
}

int32_t LockedArticlesReport(Morwick& facade) {
    return printServiceReport(facade, "int32_t LockedArticlesReport(morw::Morwick&)", ReportKind::LockedArticles,
                              esc::lockedArticlesReport);
}

int32_t PrinterStatusReport(Morwick& facade) {
    return printServiceReport(facade, "int32_t PrinterStatusReport(morw::Morwick&)", ReportKind::PrinterStatus,
                              esc::printerStatusReport);
}

}  // namespace morw::api
