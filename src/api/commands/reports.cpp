#include "api/commands/reports.hpp"

#include <string>

#include "api/commands/destination_field.hpp"
#include "api/commands/text_command.hpp"
#include "runtime/text.hpp"

namespace morw::api {
namespace {

constexpr auto dailyReportKind = ReportKind{1};
constexpr auto lastReportKind = ReportKind{8};
constexpr auto lastPeriodReportKind = PeriodReportKind{4};

void printReport(Morwick& facade, ReportKind kind) {
    TextCommand("RRP", {field('I', static_cast<int64_t>(kind)), field('J', 1), reportDestination(facade)})
        .exchange(facade, OnFailure::Record);
}

/// Two digits for each part. The text is also logged.
Field dateField(Morwick& facade, char tag, std::initializer_list<int32_t> parts) {
    std::string digits, pair;
    for (const int32_t part : parts) {
        digits += alg::assignFormatted(pair, "%02d", part);
    }
    displayDebugInformation(facade, "%s", digits.c_str());
    return field(tag, digits);
}

void printPeriod(Morwick& facade, PeriodReportKind kind, Fields period) {
    TextCommand("RPP", {field('E', static_cast<int64_t>(kind)), group('F', period)})
        .exchange(facade, OnFailure::DeviceError);
}

Field controlField(ControlOperation operation, std::string_view name) {
    switch (operation) {
        case ControlOperation::Begin:
            return field('K');
        case ControlOperation::Article:
            return field('L', name);
        case ControlOperation::End:
            return field('M');
    }
    fail(MORWICK_E_SELECTOR);
}

}  // namespace

int32_t receiptNumberSTX(Morwick& facade) {
    const Answer count = TextCommand("SER").exchange(facade, OnFailure::Record)['J'];
    const auto number = static_cast<int32_t>(count.number());

    constexpr std::string_view signature = "int32_t receiptNumberSTX(morw::Morwick&, int32_t*)";
    facade.logger()->debug(facade.logTime(), count.text(), signature, "TFS_receiptNumber.String");
    facade.logger()->debug(facade.logTime(), std::to_string(number), signature, "TFS_receiptNumber.Number");
    return number;
}

int32_t dailyReportNumberSTX(Morwick& facade) {
    // The device gives the number that its next report will have.
    return static_cast<int32_t>(TextCommand("RNR").exchange(facade, OnFailure::Record)['A'].number() - 1);
}

void dailyReportSTX(Morwick& facade, bool unconditionally) {
    if (unconditionally || receiptNumberSTX(facade) != 0) {
        printReport(facade, dailyReportKind);
    }
}

void reportPrintoutSTX(Morwick& facade, ReportKind kind) {
    require(kind >= ReportKind::PrinterStatus && kind <= lastReportKind, MORWICK_E_SELECTOR);
    printReport(facade, kind);
}

void periodReportSTX(Morwick& facade, PeriodReportKind kind, ReportDate first, ReportDate last) {
    require(kind >= PeriodReportKind::Fiscal && kind <= lastPeriodReportKind, MORWICK_E_SELECTOR);
    printPeriod(facade, kind,
                {dateField(facade, 'E', {first.year, first.month, first.day}),
                 dateField(facade, 'F', {last.year, last.month, last.day})});
}

void monthlyReportSTX(Morwick& facade, bool fiscal, int32_t month, int32_t year) {
    printPeriod(facade, periodReportKind(fiscal), {dateField(facade, 'B', {year, month})});
}

void controlPrintoutSTX(Morwick& facade, ControlOperation operation, std::string_view name) {
    TextCommand("RRA", {controlField(operation, name)}).exchange(facade, OnFailure::DeviceError);
}

}  // namespace morw::api
