#include "online_driver/documents/amount_comparison.hpp"

#include "online_driver/status_check.hpp"
#include "platform/cp1250.hpp"

namespace quorel {
namespace {

bool isExpected(std::optional<int64_t> total) {
    return total && (total == gDocumentState.expectedTotal || total == gDocumentState.alternativeTotal);
}

}  // namespace

std::optional<int64_t> adjustedTotal(int64_t total, int32_t kind, int64_t value) {
    switch (kind) {
        case QREL_ADJUST_NONE:
            return total;
        case QREL_DISCOUNT_BY_RATE:
            return subtractAmounts(total, amountTimesRate(total, value));
        case QREL_SURCHARGE_BY_RATE:
            return addAmounts(total, amountTimesRate(total, value));
        case QREL_DISCOUNT_BY_AMOUNT:
            return subtractAmounts(total, value);
        case QREL_SURCHARGE_BY_AMOUNT:
            return addAmounts(total, value);
        default:
            return std::nullopt;
    }
}

// This closing has two places for a rate, and knows no adjustment by amount.
std::optional<int64_t> predictGrowth(const ReceiptEndRecord& closing) {
    const int32_t kind = closing.adjustmentKind;
    const bool hasRate = closing.adjustmentRate > 0;
    const bool hasPercent = closing.adjustmentPercent != 0;
    if (kind == QREL_SURCHARGE_BY_RATE && (hasRate || !hasPercent)) {
        return adjustedTotal(closing.total, kind, closing.adjustmentRate);
    }
    if (kind == QREL_DISCOUNT_BY_RATE || hasPercent) {
        const int32_t rate = hasRate ? static_cast<int32_t>(closing.adjustmentRate) : closing.adjustmentPercent;
        return adjustedTotal(closing.total, QREL_DISCOUNT_BY_RATE, rate);
    }
    return kind == QREL_ADJUST_NONE ? std::optional(closing.total) : std::nullopt;
}

void requestTotals(OnlineFDev& device, Document document) {
    device.handleCode25({.number = static_cast<int32_t>(document)});
    if (document == Document::Receipt) {
        device.handleCode8();
    } else {
        device.handleCode26();
    }
}

std::optional<int64_t> sumTotals23(OnlineFDev& device) {
    requestTotals(device, Document::Receipt);
    return device.readTotalsSum();
}

std::optional<int64_t> sumTotals22(OnlineFDev& device) {
    requestTotals(device, Document::Invoice);
    return device.readTotalsSum();
}

bool startComparison(OnlineFDev& device, Document document) {
    const std::optional<int64_t> total = document == Document::Receipt ? sumTotals23(device) : sumTotals22(device);
    gDocumentState.compareAmounts = true;
    gDocumentState.startTotal = total.value_or(-1);
    return total.has_value();
}

void expectGrowth(std::optional<int64_t> growth) {
    if (growth) {
        gDocumentState.expectedTotal = addAmounts(gDocumentState.startTotal, *growth);
    }
}

bool compareTotal(OnlineFDev& device, std::optional<int64_t> total) {
    if (isExpected(total)) {
        return true;
    }
    device.logMessage(total ? "Błąd porównania kwoty"_cp1250 : "Brak danych porównania kwoty"_cp1250);
    return false;
}

bool compareAfterClosing(OnlineFDev& device, Totals totals) {
    DocumentState& state = gDocumentState;
    if (totals == Totals::OfInvoices || state.invoiceOpen) {
        state.currentTotal = sumTotals22(device);
    } else if (state.receiptOpen) {
        state.currentTotal = sumTotals23(device);
    }
    return compareTotal(device, state.currentTotal);
}

bool checkDocumentTotal(OnlineFDev& device) {
    StatusRecord& status = gDocumentState.gLastStatus;
    if (!isReady(status.dleStatus)) {
        status.dleStatus = queryDleStatus(device);
    }
    if (status.dleStatus.IsOnline != 1) {
        return false;
    }
    checkDeviceStatusAfterCommand(device, status);
    if (status.enqStatus.bit0 == 0) {
        return false;
    }
    if (gDocumentState.receiptOpen) {
        return isExpected(sumTotals23(device));
    }
    return gDocumentState.invoiceOpen && isExpected(sumTotals22(device));
}

}  // namespace quorel
