#include "legacy/files/fiscal_memory/record_printout.hpp"

#include <algorithm>
#include <vector>

#include "legacy/engine/identification.hpp"
#include "legacy/engine/model_predicates.hpp"
#include "legacy/files/fiscal_memory/record_decoder.hpp"
#include "legacy/files/fiscal_memory/report_lines.hpp"

namespace morw::legacy {
namespace {

using View = FiscalRecordView;

char rateLetter(size_t rate) {
    return static_cast<char>('A' + rate);
}

std::string dateOf(const View& view) {
    return "dn." + view.heading.dateText;
}

std::string reportNumberOf(const View& view) {
    return "nr rap. " + view.heading.reportNumber.text;
}

bool isDamaged(uint32_t number) {
    return !IsRecordVerified(number) || IsRecordReclassified(number);
}

/// Labels, signatures and cumulative totals are then printed within the daily report that they belong to.
bool hasLinkedRecords() {
    return LegacyDeviceData.parameterFlag48.value;
}

/// One line for each run of label records, among those read so far, that bear the card's label.
bool printReportsOnCard(uint32_t card, View& view, ReportWriter& out) {
    struct Run {
        std::string first;
        std::string last;
    };
    const std::string cardLabel = view.labelText;  // the walk overwrites the view's
    std::vector<Run> runs;
    bool inRun = false;
    for (uint32_t number = 0; number <= card && out.ok(); ++number) {
        // A record that decodes to nothing leaves the heading of an earlier one in the view.
        if (!IsLabelRecord(number) || !out.require(DecodeRecord, number, view) || view.heading.recordNumber != number) {
            continue;
        }
        const bool onCard = view.labelText == cardLabel;
        if (onCard && !inRun) {
            runs.push_back({reportNumberOf(view)});
        }
        if (onCard) {
            runs.back().last = reportNumberOf(view);
        }
        inRun = onCard;
    }
    for (const Run& run : runs) {
        out.joined(run.first, run.last);
    }
    return !runs.empty();
}

bool printCardClosing(uint32_t number, View& view) {
    ReportWriter out(view, false);
    out.joined("Zamknięcie karty", view.heading.dateText);
    out.line("Etykieta: " + view.labelText);
    out.line("Podpis karty:");
    out.line(view.signatureText);
    if (IsModelSet28()) {
        out.line("Karta zawiera dane z raportów dobowych: ");
        if (!printReportsOnCard(number, view, out)) {
            return false;
        }
    }
    out.separator();
    return out.ok();
}

bool printRamReset(View& view) {
    ReportWriter out(view);
    out.joined(std::string("Zerowanie RAM") + (view.resetMarks.star ? '*' : ' ') + (view.resetMarks.w ? 'W' : 'Z'),
               dateOf(view));
    out.joined("nr " + view.heading.reportNumber.text, "g." + view.time.text);
    out.separator();
    return out.ok();
}

bool printRates(uint32_t number, View& view, FiscalReportProgress& progress) {
    ReportWriter out(view);
    out.line(dateOf(view));
    if (std::ranges::none_of(view.rates, &View::Rate::inUse)) {
        out.line("        Brak stawek podatkowych");
    }
    for (size_t i = 0; i < rateCount; ++i) {
        if (const View::Rate& rate = view.rates[i]; rate.inUse()) {
            out.line(std::string(9, ' ') + (rate.taxed ? "PTU " : "    ") + rateLetter(i) + std::string(12, ' ') +
                     rate.text);
        }
    }
    out.separator();
    if (out.ok()) {
        progress.lastRatesRecord = number;
    }
    return out.ok();
}

bool printOtherKind(uint32_t number, View& view) {
    if (!ReadLastRecordNumber() || !ReadParameterFlag48()) {
        return false;
    }
    constexpr RecordKind linkedKinds[] = {RecordKind::Label, RecordKind::Signature, RecordKind::CumulativeTotals};
    if (hasLinkedRecords() && std::ranges::count(linkedKinds, view.heading.kind) > 0) {
        return true;
    }
    ++view.totals.damagedRecords;
    ReportWriter out(view);
    out.joined(dateOf(view), reportNumberOf(view));
    out.centred("Nieznany typ rekordu: " + zeroPadded(cachedRecord(number).kindByte, 4));
    out.separator();
    return out.ok();
}

class DailyReportPrinter {
public:
    DailyReportPrinter(uint32_t number, View& view, FiscalReportProgress& progress)
        : number_(number),
          record_(cachedRecord(number)),
          view_(view),
          day_(view.day),
          progress_(progress),
          out_(view) {}

    bool print() {
        out_.joined(dateOf(view_), reportNumberOf(view_));
        if (hasLongUniqueNumber()) {
            printSalesTime("Rozpoczęcie sprzedaży:", day_.salesStart);
            printSalesTime("Zakończenie sprzedaży:", day_.salesEnd);
        }
        printSales();
        if (!hasLongUniqueNumber()) {
            printCurrency();
        }
        out_.separator();

        out_.require(ReadParameterFlag48);
        if (isLinked(record_.cumulativeLink) && !IsModelSet28()) {
            printCumulativeTotals();
            out_.separator();
        }
        printSignatureAndLabel();
        printRamResets();
        printEvents();
        printClosing();
        return out_.ok();
    }

private:
    static bool isLinked(uint32_t link) { return hasLinkedRecords() && link != FiscalRecord::noLink; }

    void printCurrency() { out_.joined("Waluta ewidencyjna", view_.currencyText); }
    void printTax(size_t rate, const Figure& tax) {
        out_.joined(std::string("Kwota PTU ") + rateLetter(rate), tax.text);
    }
    void printGrandTotal(const SalesFigures& figures) { out_.joined("Łączna należność", figures.grandTotal.text); }

    void printSalesTime(const std::string& title, const std::string& time) {
        if (time.empty()) {
            out_.line(title + "  brak");
        } else {
            out_.joined(title, time);
        }
    }

    void printSales() {
        for (size_t i = 0; i < rateCount; ++i) {
            if (view_.rates[i].inUse()) {
                const std::string title = view_.rates[i].taxed ? "Sprzed. opod.PTU " : "Sprzed. zwol.PTU ";
                out_.joined(title + rateLetter(i), day_.net[i].text);
            }
        }
        for (size_t i = 0; i < rateCount; ++i) {
            if (view_.rates[i].nonZero) {
                printTax(i, day_.tax[i]);
            }
        }
        out_.joined("Łączna kwota PTU", day_.taxTotal.text);
        printGrandTotal(day_);
    }

    void printCumulativeTotals() {
        out_.centred("WARTOŚCI SUMOWANE NARASTAJĄCO");
        out_.require(DecodeRecord, record_.cumulativeLink, ReportScratchView);
        for (size_t i = 0; i < rateCount; ++i) {
            if (const Figure& tax = ReportScratchView.day.tax[i]; tax.value != 0) {
                printTax(i, tax);
            }
        }
        printGrandTotal(ReportScratchView.day);
    }

    void printSignatureAndLabel() {
        if (isLinked(record_.signatureLink)) {
            out_.line("Podpis doby:");
            out_.require(DecodeRecord, record_.signatureLink, ReportScratchView);
            out_.line(ReportScratchView.signatureText);
        }
        if (isLinked(record_.labelLink)) {
            out_.require(DecodeRecord, record_.labelLink, ReportScratchView);
            out_.line("Etykieta: " + ReportScratchView.labelText);
        }
        if (isLinked(record_.signatureLink) || isLinked(record_.labelLink)) {
            out_.separator();
        }
    }

    void printRamResets() {
        std::vector<uint32_t> resets;
        for (uint32_t number = progress_.lastDailyRecord + 1;
             number < number_ && out_.require(ReadFiscalRecord, number); ++number) {
            if (IsRecordVerified(number) && IsRecordPresent(number) && IsRamResetRecord(number)) {
                resets.push_back(number);
            }
        }
        if (IsModelSet28()) {
            day_.ramResetCount += static_cast<uint32_t>(resets.size());
            out_.joined("Ilość zerowań RAM", std::to_string(day_.ramResetCount));
            out_.separator();
        }
        for (const uint32_t number : resets) {
            out_.require(FormatRecord, number, view_, progress_);
        }
        if (out_.ok()) {
            progress_.lastDailyRecord = number_;
        }
    }

    void printEvents() {
        if (day_.goodsDeleted) {
            out_.joined("Skasowanych towarów", day_.deletedGoods.text);
            out_.line("Wykonano zmiany");
            out_.joined("      w bazie towarowej", day_.deletedGoods.text);
            out_.separator();
        }
        if (day_.databaseChanges.value != 0 || IsModelSet28()) {
            out_.joined("Wykonano zmiany w bazie towarowej", day_.databaseChanges.text);
            out_.separator();
        }
        if (day_.cancelledReceipts.value != 0 || IsModelSet28()) {
            out_.joined("Anulowane paragony", day_.cancelledReceipts.text);
            out_.joined("", day_.cancelledAmount.text);
            out_.separator();
        }
        if (day_.priceChecks.value != 0 || day_.fee.value != 0) {
            out_.joined("Ilość wycen", day_.priceChecks.text);
            out_.joined("Opłata", day_.fee.text);
            out_.separator();
        }
    }

    void printClosing() {
        out_.joined("Ilość paragonów", day_.receipts.text);
        out_.joined("Ilość pozycji", view_.countedLines.text);
        if (hasLongUniqueNumber()) {
            printCurrency();
        }
        if (isLinked(record_.cumulativeLink) && IsModelSet28()) {
            out_.separator();
            printCumulativeTotals();
        }
        if (out_.ok()) {
            ResetReportState(view_, View::CountedLinesGroup);
        }
        if (isDamaged(number_)) {
            out_.centred("Rekord uszkodzony");
        }
        out_.separator();
    }

    uint32_t number_;
    const FiscalRecord& record_;
    View& view_;
    View::Day& day_;
    FiscalReportProgress& progress_;
    ReportWriter out_;
    /// Takes the linked records, which would overwrite the day's figures in the caller's view.
    View ReportScratchView;
};

}  // namespace

bool FormatRecord(uint32_t number, FiscalRecordView& view, FiscalReportProgress& progress) {
    if (!DecodeRecord(number, view)) {
        return false;
    }
    if (!IsRecordPresent(number)) {
        return true;
    }
    if (isDamaged(number)) {
        ++view.totals.damagedRecords;
        if (!hasAlternateRecordLayout()) {
            return true;
        }
    }
    switch (view.heading.kind) {
        case RecordKind::CardClosing:
            return printCardClosing(number, view);
        case RecordKind::Currency:
            return true;
        case RecordKind::RamReset:
            return printRamReset(view);
        case RecordKind::TaxRates:
            return printRates(number, view, progress);
        case RecordKind::DailyReport:
            return DailyReportPrinter(number, view, progress).print();
        default:
            return printOtherKind(number, view);
    }
}

}  // namespace morw::legacy
