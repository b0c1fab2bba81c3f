// The proof that the printer recorded a document: its running total must have grown by what the host's closing says.
#pragma once

#include <cstdint>
#include <optional>

#include "online_driver/amounts.hpp"
#include "online_driver/driver_state.hpp"
#include "online_driver/online_fdev.hpp"

namespace quorel {

/// `total` after a discount or surcharge; nothing for an unknown `kind`.
std::optional<int64_t> adjustedTotal(int64_t total, int32_t kind, int64_t value);

/// By how much a closing record makes the printer's total grow; nothing when that cannot be told.
std::optional<int64_t> predictGrowth(const ReceiptEndRecord& closing);
std::optional<int64_t> predictGrowth(const auto& closing) {
    return adjustedTotal(closing.total, closing.adjustmentKind, closing.adjustmentValue);
}

/// Asks for the totals of one kind of document; `OnlineFDev::readTotalsSum` reads the answer.
void requestTotals(OnlineFDev& device, Document document);

/// Switches the comparison on and notes the total before a document. False when the printer does not tell it.
bool startComparison(OnlineFDev& device, Document document);

/// Notes the total that must follow a closing. Without a `growth`, the one expected before stays.
void expectGrowth(std::optional<int64_t> growth);

/// Whether `total` is the expected one; logs why not.
bool compareTotal(OnlineFDev& device, std::optional<int64_t> total);

/// Reads the totals of `document` after its closing and compares. Without a document, the total read last is compared.
bool compareAfterClosing(OnlineFDev& device, std::optional<Document> document);

/// Whether the printer has finished the document begun last and shows the expected total.
bool checkDocumentTotal(OnlineFDev& device);

}  // namespace quorel
