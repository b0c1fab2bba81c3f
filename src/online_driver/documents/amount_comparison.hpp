// The proof that the printer recorded a document: its running total must have grown by what the host's closing says.
#pragma once

#include <cstdint>
#include <optional>

#include "online_driver/amounts.hpp"
#include "online_driver/driver_state.hpp"
#include "online_driver/online_fdev.hpp"

namespace quorel {

/// The printer's totals that a closing is compared with.
enum class Totals { OfOpenDocument, OfInvoices };

/// `total` after a discount or surcharge; nothing for an unknown `kind`.
std::optional<int64_t> adjustedTotal(int64_t total, int32_t kind, int64_t value);

/// By how much a closing record makes the printer's total grow; nothing when that cannot be told.
std::optional<int64_t> predictGrowth(const ReceiptEndRecord& closing);
std::optional<int64_t> predictGrowth(const auto& closing) {
    return adjustedTotal(closing.total, closing.adjustmentKind, closing.adjustmentValue);
}

/// Asks for the totals of one kind of document; `OnlineFDev::readTotalsSum` reads the answer.
void requestTotals(OnlineFDev& device, Document document);

/// The sum of the printer's receipt totals ("23#s") or invoice totals ("22#s"); nothing when it does not tell them.
std::optional<int64_t> sumTotals23(OnlineFDev& device);
std::optional<int64_t> sumTotals22(OnlineFDev& device);

/// Switches the comparison on and notes the total before a document. False when the printer does not tell it.
bool startComparison(OnlineFDev& device, Document document);

/// Notes the total that must follow a closing. Without a `growth`, the one expected before stays.
void expectGrowth(std::optional<int64_t> growth);

/// Whether `total` is the expected one; logs why not.
bool compareTotal(OnlineFDev& device, std::optional<int64_t> total);

/// Reads `totals` after a closing and compares. With no document to choose them by, the total read last is compared.
bool compareAfterClosing(OnlineFDev& device, Totals totals);

/// Whether the printer has finished the document begun last and shows the expected total.
bool checkDocumentTotal(OnlineFDev& device);

}  // namespace quorel
