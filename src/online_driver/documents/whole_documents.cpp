#include "online_driver/documents/whole_documents.hpp"

#include <algorithm>
#include <span>
#include <string>

#include "online_driver/documents/amount_comparison.hpp"
#include "online_driver/status_check.hpp"
#include "platform/cp1250.hpp"

namespace quorel {
namespace {

// The printer answers only when it has printed all that came before, which for a long document takes a while.
constexpr int mostTotalsReads = 12;

constexpr size_t slotCount = std::extent_v<decltype(Code213Record::lines6Amounts)>;
constexpr size_t numberSlotWidth = sizeof(Code213Record::lines6Numbers[0]);
constexpr size_t quantitySlotWidth = sizeof(Code213Record::lines6Quantities[0]);

// What went to the printer as the end of a document, and its total as stated and after its discount or surcharge.
struct Closing {
    bool sent;
    int64_t total;
    std::optional<int64_t> adjustedTotal;
};

Closing closingOf(bool sent, const auto& record) {
    return {sent, record.total, predictGrowth(record)};
}

bool fits(int32_t count, const auto& entries) {
    return count <= std::ssize(entries);
}

// Asks once and reads until the answer comes. An empty `missedReadMessage` logs nothing.
std::optional<int64_t> awaitTotal(OnlineFDev& device, Document document, std::string_view missedReadMessage = "") {
    requestTotals(device, document);
    for (int read = 0; read < mostTotalsReads; ++read) {
        if (const std::optional<int64_t> total = device.readTotalsSum()) {
            return total;
        }
        device.logMessage(missedReadMessage);
    }
    return std::nullopt;
}

// The mark comes first: when the start total is missing, code 215 still asks for the totals of this document.
bool beginDocument(OnlineFDev& device, Document document) {
    gDocumentState = {};
    gDocumentState.markOpen(document);
    const std::optional<int64_t> total = awaitTotal(device, document, "Brak danych porównania kwoty startowej"_cp1250);
    gDocumentState.startTotal = total.value_or(0);
    return total.has_value();
}

bool confirmDocument(OnlineFDev& device, Document document, const Closing& closing) {
    expectGrowth(closing.total);
    if (closing.adjustedTotal) {
        gDocumentState.alternativeTotal = addAmounts(gDocumentState.startTotal, *closing.adjustedTotal);
    }
    return compareTotal(device, awaitTotal(device, document)) && closing.sent;
}

bool endsWithSummary(const WholeReceiptRecord& record) {
    return record.closingMode == QREL_CLOSE_RECEIPT_WITH_LISTS &&
           record.code213End.endVariant == QREL_END_VARIANT_SUMMARY;
}

using Lines = std::span<const Code207Record>;

Lines lines6Of(const WholeReceiptRecord& record) {
    return firstOf(record.lines6, record.lines6Count);
}

Lines lines10Of(const WholeReceiptRecord& record) {
    return firstOf(record.lines10, record.lines10Count);
}

int64_t sumOf(Lines lines) {
    return sumAmounts(lines, &Code207Record::amount);
}

Lines linesWithSlots(Lines lines) {
    return lines.first(std::min(lines.size(), slotCount));
}

bool numbersFitSlots(Lines lines) {
    return std::ranges::all_of(linesWithSlots(lines), [](const Code207Record& line) {
        return std::to_string(line.number).size() < numberSlotWidth;
    });
}

bool isPrintable(const WholeReceiptRecord& record) {
    if (!fits(record.saleLineCount, record.saleLines) || !fits(record.lines6Count, record.lines6) ||
        !fits(record.lines10Count, record.lines10)) {
        return false;
    }
    if (endsWithSummary(record)) {
        return fits(record.printoutLineCount, record.printoutLines);
    }
    return record.closingMode != QREL_CLOSE_RECEIPT_WITH_LISTS ||
           (numbersFitSlots(lines6Of(record)) && numbersFitSlots(lines10Of(record)));
}

void sendReceiptLines(OnlineFDev& device, const WholeReceiptRecord& record) {
    if (!fieldText(record.code218Line.text).empty()) {
        device.handleCode218(record.code218Line);
    }
    int32_t position = 0;
    for (const SaleLineRecord& line : firstOf(record.saleLines, record.saleLineCount)) {
        device.handleCode201(line);
        if (++position == record.code206AfterLine) {
            device.handleCode206(record.code206Line);
        }
    }
    for (const Code204Record& line : record.code204Lines) {
        if (line.amount != 0) {
            device.handleCode204(line);
        }
    }
    for (const Code205Record& line : record.code205Lines) {
        if (line.secondAmount != 0) {
            device.handleCode205(line);
        }
    }
    for (const Code207Record& line : lines6Of(record)) {
        device.handleCode207(line);
    }
    for (const Code207Record& line : lines10Of(record)) {
        device.handleCode209(line);
    }
}

// The second "$n" line switches the closing's discount or surcharge. Odd, but it decides what the customer is charged.
void dropAdjustmentUnlessEnabled(const WholeReceiptRecord& record, int32_t& adjustmentKind) {
    if (record.code204Lines[1].parameter == 0) {
        adjustmentKind = QREL_ADJUST_NONE;
    }
}

void carryOverSum(Lines lines, int32_t& present, int64_t& sum) {
    sum = sumOf(lines);
    if (!lines.empty()) {
        present = 1;
    }
}

Closing sendExtendedEnd(OnlineFDev& device, WholeReceiptRecord& record) {
    ExtendedReceiptEndRecord& end = record.extendedEnd;
    dropAdjustmentUnlessEnabled(record, end.adjustmentKind);
    carryOverSum(lines6Of(record), end.lines6Present, end.lines6Sum);
    carryOverSum(lines10Of(record), end.lines10Present, end.lines10Sum);
    return closingOf(device.handleCode211(end), end);
}

// A slot takes the quantity text when that starts with a number above 0, and otherwise the whole units of the number.
std::string slotQuantity(const Code207Record& line) {
    const std::string_view text = fieldText(line.quantityText);
    return leadingNumber<int64_t>(text) > 0 ? std::string(text) : std::to_string(line.quantity / QREL_QUANTITY_UNIT);
}

void fillTextSlots(Lines lines, std::span<char[numberSlotWidth]> numbers,
                   std::span<char[quantitySlotWidth]> quantities) {
    for (size_t slot = 0; const Code207Record& line : linesWithSlots(lines)) {
        storeText(numbers[slot], std::to_string(line.number));
        storeText(quantities[slot++], slotQuantity(line));
    }
}

Closing sendEndWithLists(OnlineFDev& device, WholeReceiptRecord& record) {
    Code213Record& end = record.code213End;
    const Lines lines6 = lines6Of(record);
    const Lines lines10 = lines10Of(record);
    dropAdjustmentUnlessEnabled(record, end.adjustmentKind);
    std::ranges::transform(linesWithSlots(lines6), end.lines6Amounts, &Code207Record::amount);
    std::ranges::transform(linesWithSlots(lines10), end.lines10Amounts, &Code207Record::amount);
    if (!endsWithSummary(record)) {
        end.lines6Count = record.lines6Count;
        end.lines10Count = record.lines10Count;
        fillTextSlots(lines6, end.lines6Numbers, end.lines6Quantities);
        fillTextSlots(lines10, end.lines10Numbers, end.lines10Quantities);
        return closingOf(device.handleCode213(end), end);
    }
    end.lines6Count = std::min(record.lines6Count, 1);
    end.lines10Count = std::min(record.lines10Count, 1);
    // The one slot that is left of each list stands for all its lines; the host's record keeps the single amounts.
    Code213Record summary = end;
    summary.lines6Amounts[0] = sumOf(lines6);
    summary.lines10Amounts[0] = sumOf(lines10);
    return closingOf(device.handleCode213(summary), summary);
}

std::optional<Closing> sendReceiptClosing(OnlineFDev& device, WholeReceiptRecord& record) {
    switch (record.closingMode) {
        case QREL_CLOSE_RECEIPT_PLAIN:
            return closingOf(device.handleCode202(record.receiptEnd), record.receiptEnd);
        case QREL_CLOSE_RECEIPT_EXTENDED:
            return sendExtendedEnd(device, record);
        case QREL_CLOSE_RECEIPT_WITH_LISTS:
            return sendEndWithLists(device, record);
        default:
            return std::nullopt;
    }
}

// For an invoice the totals alone decide, so its closing always counts as sent.
std::optional<Closing> sendInvoiceClosing(OnlineFDev& device, const WholeInvoiceRecord& record) {
    switch (record.closingMode) {
        case QREL_CLOSE_INVOICE_PLAIN:
            device.handleCode302(record.invoiceEnd);
            return closingOf(true, record.invoiceEnd);
        case QREL_CLOSE_INVOICE_WITH_BLOCK:
            device.handleCode303(record.code303Block);
            device.handleCode202(record.receiptEnd);
            checkDeviceStatusAfterCommand(device, gDocumentState.gLastStatus);
            // Hosts state the total in `invoiceEnd` although that record is not sent in this mode.
            return Closing{.sent = true,
                           .total = record.invoiceEnd.total != 0 ? record.invoiceEnd.total : record.receiptEnd.total};
        default:
            return std::nullopt;
    }
}

}  // namespace

bool handleCode214(OnlineFDev& device, WholeReceiptRecord& record) {
    if (!isPrintable(record) || !beginDocument(device, Document::Receipt)) {
        return false;
    }
    device.handleCode200(record.begin);
    sendReceiptLines(device, record);
    const std::optional<Closing> closing = sendReceiptClosing(device, record);
    const bool confirmed = closing && confirmDocument(device, Document::Receipt, *closing);
    if (endsWithSummary(record)) {
        for (const PrintoutRecord& lines : firstOf(record.printoutLines, record.printoutLineCount)) {
            device.handleCode601(lines);
        }
        device.handleCode700(record.code700);
    }
    return confirmed;
}

bool handleCode304(OnlineFDev& device, const WholeInvoiceRecord& record) {
    if (!fits(record.saleLineCount, record.saleLines) || !beginDocument(device, Document::Invoice)) {
        return false;
    }
    device.handleCode300(record.begin);
    for (const SaleLineRecord& line : firstOf(record.saleLines, record.saleLineCount)) {
        device.handleCode201(line);
    }
    const std::optional<Closing> closing = sendInvoiceClosing(device, record);
    return closing && confirmDocument(device, Document::Invoice, *closing);
}

}  // namespace quorel
